// The scripted player: one meaning of seconds, taps and drags by object name, bounded waits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/null/headless_engine.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"

namespace {

using eng::ScriptedPlayer;

// Where the world pointer went while it was held, in world units.
class PointerTrail : public eng::Component {
 public:
  // One entry per frame with the pointer held, so its size also tells how many frames a drag took.
  std::vector<eng::Vec2> trail;
  int downs = 0, ups = 0;

 protected:
  void onPointerDown() override { ++downs; }
  void onPointerUp() override { ++ups; }
  // Reads the engine's input rather than a hit on this object, so the trail goes on when the
  // finger leaves the pad's box.
  void onFrame() override {
    if (!engine().input().pointerHeld()) return;
    const eng::Vec2 p = engine().input().pointerPosition();
    trail.push_back(engine().mainCamera()->screenToWorldPoint({p.x, p.y, 0}).xy());
  }
};

struct PlayerScene : testing::Test {
  eng::HeadlessEngine engine;
  // Built from the engine, so it has to stay declared after it: members are initialised in this
  // order.
  ScriptedPlayer player{engine};
  std::vector<std::string> misses;
  PointerTrail* pad = nullptr;
  int clicks = 0;

  void SetUp() override {
    player.onMiss([this](const std::string& why) { misses.push_back(why); });
    engine.registerScene(0, [this](eng::Engine& e) {
      auto& cam = e.createObject("cam");
      cam.transform().setPosition({0, 0, -10});
      cam.addComponent<eng::Camera>().orthographicSize = 5;
      auto& target = e.createObject("pad");
      target.transform().setPosition({1, 1, 0});
      target.addComponent<eng::BoxCollider2D>().size = {2, 2};
      pad = &target.addComponent<PointerTrail>();
      e.createObject("far").transform().setPosition({40, 0, 0});
      e.createObject("EventSystem").addComponent<eng::EventSystem>();
      auto& canvas = e.createObject("Canvas");
      canvas.addComponent<eng::UICanvas>();
      // Two buttons of one name, the newer one hidden, and a newer picture of that name that
      // takes no touches: a tap reaches the older button.
      for (bool shown : {true, false}) {
        auto& b = e.createObject("Play", &canvas);
        b.addComponent<eng::UIImage>().size = {100, 60};
        b.addComponent<eng::UIButton>().addOnClick([this] { ++clicks; });
        b.setActive(shown);
      }
      // Created last, so a search for the newest "Play" ends here, at an object without a UI
      // element.
      e.createObject("Play").addComponent<eng::SpriteRenderer>();
    });
    engine.startScene(0);
    player.frames(1);
  }
};

TEST(ScriptedPlayerTime, SecondsStepTheFewestWholeFramesThatReachThem) {
  struct Case {
    float seconds;
    int frames;
  };
  // 3.02 s is 181.2 frames and needs 182. 0.55f is stored slightly above 0.55, so its exact
  // product with 60 lies just over 33, yet the answer must be 33: rounding up has to forgive float
  // error.
  for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1.0f / 60, 1}, Case{0.5f, 30}, Case{0.55f, 33},
                       Case{3.02f, 182}, Case{0.2f - 1.0f / 60, 11}})
    EXPECT_EQ(ScriptedPlayer::framesFor(c.seconds), c.frames) << c.seconds;
}

TEST(ScriptedPlayerTime, SecondsPassOnAPausedGameToo) {
  eng::HeadlessEngine engine;
  ScriptedPlayer player(engine);
  engine.setTimeScale(0);
  const auto before = engine.frameCount();
  player.seconds(1);
  // At time scale 0 the frames still count, 60 to the second, while the game time below stays at
  // 0.
  EXPECT_EQ(engine.frameCount() - before, 60u);
  EXPECT_DOUBLE_EQ(engine.timeExact(), 0);
  engine.setTimeScale(1);
  player.seconds(0.5f);
  EXPECT_NEAR(engine.timeExact(), 0.5, 1e-6);
}

TEST(ScriptedPlayerTime, WaitsEndWhenTheirConditionHoldsOrAfterTheirTimeout) {
  eng::HeadlessEngine engine;
  ScriptedPlayer player(engine);
  const auto start = engine.frameCount();
  // The condition holds after 10 frames, well before the 60 that the timeout allows, and the wait
  // must not step any further.
  EXPECT_TRUE(player.waitFor([&] { return engine.frameCount() - start >= 10; }, 1));
  EXPECT_EQ(engine.frameCount() - start, 10u);
  EXPECT_FALSE(player.waitFor([] { return false; }, 0.5f));
  // The failed wait uses up its whole timeout: 10 frames from before plus 0.5 s x 60 = 30 gives
  // 40.
  EXPECT_EQ(engine.frameCount() - start, 40u);
  EXPECT_FALSE(player.waitForShown("nothing", 0.1f));
  engine.requestQuit();
  EXPECT_FALSE(player.waitFor([] { return false; }, 10));
  // The 0.1 s wait for "nothing" took 6 frames, 40 + 6 = 46, so the 10 s wait after the quit
  // request adds no frame at all.
  EXPECT_EQ(engine.frameCount() - start, 46u) << "a game that quits ends the wait";
}

TEST_F(PlayerScene, TapsTheShownObjectOfANameAndReportsWhatItCannotReach) {
  EXPECT_TRUE(player.shown("Play"));
  // object() and tap() choose differently among objects of one name: this one returns the newest,
  // the sprite, while the tap below must reach the shown button.
  EXPECT_EQ(player.object("Play")->getComponent<eng::UIElement>(), nullptr) << "the newest";
  EXPECT_TRUE(player.tap("Play"));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(misses.empty());

  EXPECT_FALSE(player.tap("nothing"));
  // The camera shows 5 units above and below its middle, so x = 40 lies far beyond the side of the
  // view.
  EXPECT_FALSE(player.tap("far")) << "off the screen";
  EXPECT_FALSE(player.press("nothing"));
  EXPECT_FALSE(player.dragToObject("nothing"));
  // Each failed call reports exactly one reason, in call order; the tap that worked added none.
  EXPECT_EQ(misses,
            (std::vector<std::string>{"no shown object nothing", "far is not on screen",
                                      "no shown object nothing", "no shown object nothing"}));
  EXPECT_EQ(pad->downs, 0);
}

TEST_F(PlayerScene, PressDragAndLiftMoveOneFingerInStepsOfAtMostTheDragStep) {
  ASSERT_TRUE(player.press("pad"));
  EXPECT_EQ(pad->downs, 1);
  // A press lasts one frame, which leaves one entry in the trail.
  ASSERT_EQ(pad->trail.size(), 1u);
  EXPECT_NEAR(pad->trail[0].x, 1, 1e-3f);  // the collider's middle
  pad->trail.clear();
  player.dragTo(eng::Vec3{1, -2, 0}, 0.5f);  // 3 units: six frames
  ASSERT_EQ(pad->trail.size(), 6u);
  // The slide starts at the pad's middle, y = 1, and the first step of 0.5 already counts, so the
  // trail does not repeat the start.
  EXPECT_NEAR(pad->trail[0].y, 0.5f, 1e-3f);
  EXPECT_NEAR(pad->trail.back().y, -2, 1e-3f);
  int frames = 0;
  // The stop turns true on its third call. Only two entries join the six, so it has to be asked
  // before the step that it prevents.
  player.dragTo(eng::Vec3{1, 2, 0}, 0.5f, [&] { return ++frames > 2; });
  EXPECT_EQ(pad->trail.size(), 8u) << "the stop ends the slide early";
  player.moveTo({-1, -1, 0});
  EXPECT_NEAR(pad->trail.back().x, -1, 1e-3f);
  player.glide({-1, -1, 0}, {1, -1, 0}, 4);  // four equal steps, the first away from the start
  ASSERT_EQ(pad->trail.size(), 13u);
  // Entry 8 came from moveTo, so 9 is the first of the glide: a quarter of the way from -1 to 1 is
  // -0.5.
  EXPECT_NEAR(pad->trail[9].x, -0.5f, 1e-3f);
  player.moveTo({-1, -1, 0});
  player.lift();
  // The finger lifts at (-1, -1), outside the pad's box, which covers 0 to 2 on both axes: the
  // release still goes to the object that was pressed.
  EXPECT_EQ(pad->ups, 1);
  // fingerAt() is in screen units, hence the way back through the camera, and it keeps the last
  // place after the lift.
  EXPECT_NEAR(
      engine.mainCamera()->screenToWorldPoint({player.fingerAt().x, player.fingerAt().y, 0}).x, -1,
      1e-3f);
}

}  // namespace
