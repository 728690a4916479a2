// Trigger events, the point query and mesh ray casts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/null/headless_engine.h"
#include "platform/engine.h"

namespace {

// Runs small scenes on a headless engine and compares what physics reports with positions worked
// out by hand. In the fixture, two objects each carry a component that appends a text for every
// trigger event, naming the other object, so both sides of an overlap can be compared. The tests
// step the engine after a move before they read those lists, while disabling a collider must end
// its overlap without a further step. The ray test builds its own scene, because it needs a camera
// and a mesh.
class ContactLog : public eng::Component {
 public:
  std::vector<std::string> seen;

 protected:
  void onTriggerEnter(eng::GameObject& o) override { seen.push_back("enter " + o.name()); }
  void onTriggerExit(eng::GameObject& o) override { seen.push_back("exit " + o.name()); }
};

struct PhysicsFixture : testing::Test {
  eng::HeadlessEngine e;
  eng::GameObject *a = nullptr, *b = nullptr;
  ContactLog *logA = nullptr, *logB = nullptr;
  eng::BoxCollider2D* boxB = nullptr;
  void SetUp() override {
    e.registerScene(0, [this](eng::Engine& en) {
      a = &en.createObject("tool");
      // Set on the circle alone, yet the tests expect the events on both objects.
      a->addComponent<eng::CircleCollider2D>().isTrigger = true;
      logA = &a->addComponent<ContactLog>();
      b = &en.createObject("cut1");
      b->transform().setPosition({5, 0, 0});
      boxB = &b->addComponent<eng::BoxCollider2D>();
      logB = &b->addComponent<ContactLog>();
    });
    e.startScene(0);
    e.step(0.016f);
  }
};

TEST_F(PhysicsFixture, EnterAndExitReachBothObjects) {
  // 0.4 units short of the box's centre at x = 5, so the shapes overlap without being centred on
  // each other.
  a->transform().setPosition({4.6f, 0, 0});
  e.step(0.016f);
  e.step(0.016f);  // a continuing overlap raises nothing new
  a->transform().setPosition({0, 0, 0});
  e.step(0.016f);
  EXPECT_EQ(logA->seen, (std::vector<std::string>{"enter cut1", "exit cut1"}));
  EXPECT_EQ(logB->seen, (std::vector<std::string>{"enter tool", "exit tool"}));
}

TEST_F(PhysicsFixture, DisabledCollidersRaiseNothingAndDisablingEndsAnOverlap) {
  boxB->setEnabled(false);
  a->transform().setPosition({5, 0, 0});
  e.step(0.016f);
  EXPECT_TRUE(logA->seen.empty());
  boxB->setEnabled(true);
  // The tool has not moved since the last step; enabling the box is what starts the overlap.
  e.step(0.016f);
  boxB->setEnabled(false);
  // No step comes after the disabling, so the exit must already be in the list when setEnabled
  // returns.
  EXPECT_EQ(logA->seen, (std::vector<std::string>{"enter cut1", "exit cut1"}));
}

TEST_F(PhysicsFixture, PointQueryReturnsTheTopmostEnabledCollider) {
  // Two overlapping boxes; the one that draws on top wins, a disabled one never does.
  auto& low = e.createObject("low");
  low.addComponent<eng::BoxCollider2D>().size = {4, 4};
  low.addComponent<eng::SpriteRenderer>().sortingOrder = 5;
  auto& high = e.createObject("high");
  auto& highBox = high.addComponent<eng::BoxCollider2D>();
  highBox.size = {2, 2};
  high.addComponent<eng::SpriteRenderer>().sortingOrder = 9;
  // Both boxes are centred on the origin: low reaches from -2 to 2 on each axis and high from -1
  // to 1. So (0.5, 0.5) lies in both, and (1.5, 1.5) in low alone.
  EXPECT_EQ(&e.physics().overlapPoint({0.5f, 0.5f})->gameObject(), &high);
  EXPECT_EQ(&e.physics().overlapPoint({1.5f, 1.5f})->gameObject(), &low);
  highBox.setEnabled(false);
  EXPECT_EQ(&e.physics().overlapPoint({0.5f, 0.5f})->gameObject(), &low);
  EXPECT_EQ(e.physics().overlapPoint({50, 50}), nullptr);
}

TEST(Raycast, RotatedQuadGivesTheTextureCoordinateAndMissesOffMesh) {
  eng::HeadlessEngine e;
  eng::Camera* cam = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    auto& c = en.createObject("cam");
    c.transform().setPosition({0, 0, -10});
    cam = &c.addComponent<eng::Camera>();
    cam->orthographicSize = 5;
    auto& nail = en.createObject("nail");
    nail.transform().setEulerAngles({0, 0, 90});
    nail.transform().setLocalScale({2, 2, 1});
    nail.addComponent<eng::MeshFilter>().mesh =
        eng::Mesh::quad(2, 1);  // 4 × 2 world, turned upright
    nail.addComponent<eng::MeshCollider>();
    nail.setLayer(3);
  });
  e.startScene(0);
  // World point (0.5, 1.5): local after the 90° turn is (1.5, -0.5)/2 = (0.75, -0.25) on a 2 × 1
  // quad.
  const eng::Vec2 screen = cam->worldToScreenPoint({0.5f, 1.5f, 0}).xy();
  // The mask has one bit per layer, and bit 3 matches the layer given to the nail; the same ray
  // with bit 0 must miss.
  auto hit = e.physics().raycast(cam->screenPointToRay(screen), 1u << 3);
  ASSERT_TRUE(hit.has_value());
  // The quad's middle has texture coordinate 0.5, so u = 0.75 / 2 + 0.5 = 0.875 and v = -0.25 / 1
  // + 0.5 = 0.25.
  EXPECT_NEAR(hit->textureCoord.x, 0.875f, 1e-4f);
  EXPECT_NEAR(hit->textureCoord.y, 0.25f, 1e-4f);
  EXPECT_NEAR(hit->distance, 10.0f, 1e-4f);
  EXPECT_FALSE(e.physics().raycast(cam->screenPointToRay(screen), 1u << 0).has_value());
  // Upright, the quad reaches only from -1 to 1 in x, so 1.5 is off it. Without the turn it would
  // reach to 2 and be hit.
  const eng::Vec2 off = cam->worldToScreenPoint({1.5f, 0, 0}).xy();
  EXPECT_FALSE(e.physics().raycast(cam->screenPointToRay(off), 1u << 3).has_value());
}

}  // namespace
