// Input derivation, world pointer delivery and UI blocking / selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/null/headless_engine.h"
#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/input/finger_ids.h"

namespace {

std::vector<std::string> hits;
eng::StaticReset resetHits([] { hits.clear(); });

class Tappable : public eng::Component {
 protected:
  void onPointerDown() override { hits.push_back(name() + " down"); }
  void onPointerUp() override { hits.push_back(name() + " up"); }
  void onFrame() override {
    if (engine().input().pointerDown()) hits.push_back(name() + " frame");
  }
};

struct PointerFixture : testing::Test {
  eng::HeadlessEngine e;
  eng::InputScript in{e};
  eng::UIButton* button = nullptr;
  int clicks = 0;
  void SetUp() override {
    e.registerScene(0, [this](eng::Engine& en) {
      auto& cam = en.createObject("cam");
      cam.transform().setPosition({0, 0, -10});
      cam.addComponent<eng::Camera>().orthographicSize = 5;
      auto& target = en.createObject("target");
      target.addComponent<eng::BoxCollider2D>().size = {2, 2};
      target.addComponent<Tappable>();
      en.createObject("EventSystem").addComponent<eng::EventSystem>();
      auto& canvas = en.createObject("Canvas");
      canvas.addComponent<eng::UICanvas>().referenceWidth = 540;
      auto& b = en.createObject("button", &canvas);
      auto& img = b.addComponent<eng::UIImage>();
      img.size = {540, 300};
      img.anchor = {0.5f, 0.5f};
      button = &b.addComponent<eng::UIButton>();
      button->addOnClick([this] { ++clicks; });
      b.setActive(false);
    });
    e.startScene(0);
    e.step(0.016f);
  }
  eng::Vec2 centre() const { return {540, 960}; }
};

TEST_F(PointerFixture, PointerUpGoesToTheObjectThatGotTheDownWhereverItEnds) {
  in.touchDown(0, centre());
  e.step(0.016f);
  in.touchMove(0, {10, 10});
  e.step(0.016f);
  in.touchUp(0, {10, 10});
  e.step(0.016f);
  EXPECT_EQ(hits, (std::vector<std::string>{"target down", "target frame", "target up"}));
}

TEST_F(PointerFixture, UIPressBlocksTheWorldSelectsTheButtonAndClicksOnRelease) {
  e.find("Canvas")->findChild("button")->setActive(true);
  in.mouseDown(centre());
  e.step(0.016f);
  EXPECT_EQ(hits, (std::vector<std::string>{"target frame"}));  // the world saw no press
  EXPECT_EQ(e.ui().eventSystem()->selected(), &button->gameObject());
  EXPECT_TRUE(e.ui().eventSystem()->isPointerOverUI());
  EXPECT_EQ(clicks, 0);
  in.mouseUp(centre());
  e.step(0.016f);
  EXPECT_EQ(clicks, 1);
  // A press outside every UI element clears the selection and reaches the world again.
  in.mouseDown({540, 100});
  e.step(0.016f);
  EXPECT_EQ(e.ui().eventSystem()->selected(), nullptr);
}

TEST_F(PointerFixture, NonInteractableButtonBlocksButDoesNotClick) {
  e.find("Canvas")->findChild("button")->setActive(true);
  button->interactable = false;
  in.tap(centre());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(hits, (std::vector<std::string>{"target frame"}));
}

TEST(InputDerivation, PhasesMultiTouchSwitchAndMouseAsTouch) {
  eng::Input input;
  using T = eng::RawInputEvent::Type;
  input.setMultiTouchEnabled(false);
  input.push({T::FingerDown, 3, {10, 10}, eng::Key::Back});
  input.push({T::FingerDown, 4, {50, 50}, eng::Key::Back});  // ignored: multi-touch is off
  input.push({T::FingerUp, 3, {12, 10}, eng::Key::Back});    // waits: finger 3 changed already
  input.poll();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).fingerId, 3);
  EXPECT_EQ(input.touch(0).phase, eng::TouchPhase::Began);
  EXPECT_TRUE(input.pointerDown());
  input.poll();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, eng::TouchPhase::Ended);
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerHeld());
  input.poll();
  EXPECT_EQ(input.touchCount(), 0);
  // A mouse press with no finger down stands in as touch 0.
  input.push({T::MouseDown, 0, {5, 6}, eng::Key::Back});
  input.push({T::KeyDown, 0, {}, eng::Key::Back});
  input.poll();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).fingerId, 0);
  EXPECT_TRUE(input.keyDown(eng::Key::Back));
  EXPECT_FALSE(input.keyDown(eng::Key::Space));
  EXPECT_EQ(input.touch(5).fingerId, 0);  // out of range: a default touch
}

}  // namespace

namespace {

TEST(InputScriptPlacement, AimsAtTheMiddleOfAnOutlineAndAtUIRectangles) {
  eng::HeadlessEngine e;
  eng::InputScript in(e);
  eng::GameObject *finger = nullptr, *button = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    auto& cam = en.createObject("cam");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>().orthographicSize = 5;
    finger = &en.createObject("finger");  // the outline sits away from the object's origin
    finger->addComponent<eng::PolygonCollider2D>().points = {{2, 2}, {4, 2}, {4, 4}, {2, 4}};
    auto& canvas = en.createObject("Canvas");
    canvas.addComponent<eng::UICanvas>();
    button = &en.createObject("button", &canvas);
    auto& img = button->addComponent<eng::UIImage>();
    img.anchor = {0, 0};
    img.pivot = {0, 0};
    img.size = {100, 50};
  });
  e.startScene(0);
  eng::Vec2 p;
  ASSERT_TRUE(in.screenPointOf(*finger, p));
  EXPECT_EQ(e.physics().overlapPoint(e.mainCamera()->screenToWorldPoint({p.x, p.y, 0}).xy()),
            finger->getComponent<eng::Collider2D>());
  ASSERT_TRUE(in.screenPointOf(*button, p));
  EXPECT_FLOAT_EQ(p.x, 100.0f);  // (50, 25) canvas units at 2 pixels per unit on a 1080 screen
  EXPECT_FLOAT_EQ(p.y, 50.0f);
  button->setActive(false);
  EXPECT_FALSE(in.screenPointOf(*button, p));
}

}  // namespace

namespace {

// A landscape window around a 9:16 play area (608 x 1080 at x 656): the canvas scales to the
// play area, anchors land at its corners, and a window-covering backdrop takes touches at the
// window's edge. Without an aspect range the play area is the whole screen.
TEST(PlayArea, TheUiScalesToItAndAnchorsToItsCorners) {
  eng::Engine e(std::make_unique<eng::NullBackend>(1920, 1080));
  EXPECT_FLOAT_EQ(e.playArea().w, 1920);
  e.setPlayAspectRange(9.0f / 21.0f, 9.0f / 16.0f);
  const eng::Rect area = e.playArea();
  EXPECT_FLOAT_EQ(area.x, 656);
  EXPECT_FLOAT_EQ(area.w, 608);
  EXPECT_FLOAT_EQ(area.h, 1080);

  auto& canvas = e.createObject("Canvas");
  auto& ui = canvas.addComponent<eng::UICanvas>();
  auto& gear = e.createObject("gear", &canvas).addComponent<eng::UIImage>();
  gear.anchor = {0, 1};
  gear.pivot = {0, 1};
  gear.size = {54, 54};
  auto& backdrop = e.createObject("backdrop", &canvas).addComponent<eng::UIImage>();
  backdrop.coversWindow = true;
  EXPECT_FLOAT_EQ(ui.scaleFactor(), 608.0f / 540.0f);
  const eng::Rect g = gear.screenRect();
  EXPECT_FLOAT_EQ(g.x, 656);
  EXPECT_FLOAT_EQ(g.y + g.h, 1080);
  EXPECT_NEAR(g.w, 54 * 608.0f / 540.0f, 1e-3f);
  const eng::Rect b = backdrop.screenRect();
  EXPECT_NEAR(b.x, 0, 1e-3f);
  EXPECT_NEAR(b.w, 1920, 1e-2f);
  EXPECT_EQ(e.ui().hitTest({5, 5}), &backdrop);

  // Bad ranges are refused: the whole screen again, and an error.
  eng::Log::clear();
  e.setPlayAspectRange(0.6f, 0.5f);
  EXPECT_FLOAT_EQ(e.playArea().w, 1920);
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 1);
}

// A canvas with a minimum scale keeps the play area where that is large enough (a portrait
// phone) and covers the whole window at the minimum where it is not (the phone turned): the
// canvas grows in units, a corner-anchored button lands in the window's corner and takes the
// touch there.
TEST(PlayArea, AMinimumScaleCoversTheWindowWhereThePlayAreaIsTooSmall) {
  struct Case {
    int w, h;
    float scale;
    eng::Rect canvas;  // canvas units
    eng::Vec2 origin;  // pixels
  };
  const float minScale = 2.0f / 3.0f;
  const Case cases[] = {
      {390, 844, 390.0f / 540, {0, 0, 540, 844 * 540.0f / 390}, {0, 0}},
      {844, 390, minScale, {0, 0, 1266, 585}, {0, 0}},
  };
  for (const Case& c : cases) {
    eng::Engine e(std::make_unique<eng::NullBackend>(c.w, c.h));
    e.setPlayAspectRange(9.0f / 21.0f, 9.0f / 16.0f);
    auto& canvas = e.createObject("Canvas");
    auto& ui = canvas.addComponent<eng::UICanvas>();
    ui.minScale = minScale;
    auto& corner = e.createObject("corner", &canvas).addComponent<eng::UIImage>();
    corner.anchor = {1, 0};
    corner.pivot = {1, 0};
    corner.size = {72, 72};
    auto& backdrop = e.createObject("backdrop", &canvas).addComponent<eng::UIImage>();
    backdrop.coversWindow = true;
    backdrop.raycastTarget = false;
    const std::string shape = std::to_string(c.w) + "x" + std::to_string(c.h);

    EXPECT_FLOAT_EQ(ui.scaleFactor(), c.scale) << shape;
    const eng::Rect r = ui.canvasRect();
    EXPECT_NEAR(r.w, c.canvas.w, 1e-2f) << shape;
    EXPECT_NEAR(r.h, c.canvas.h, 1e-2f) << shape;
    EXPECT_FLOAT_EQ(ui.origin().x, c.origin.x) << shape;
    const eng::Rect wr = ui.windowRect();
    EXPECT_NEAR(wr.w * c.scale, static_cast<float>(c.w), 1e-2f) << shape;
    EXPECT_NEAR(wr.h * c.scale, static_cast<float>(c.h), 1e-2f) << shape;

    const eng::Rect s = corner.screenRect();
    EXPECT_NEAR(s.x + s.w, static_cast<float>(c.w), 1e-2f) << shape;
    EXPECT_NEAR(s.y, 0, 1e-2f) << shape;
    EXPECT_NEAR(s.w, 72 * c.scale, 1e-3f) << shape;
    EXPECT_EQ(e.ui().hitTest({static_cast<float>(c.w) - 2, 2}), &corner) << shape;
    EXPECT_EQ(e.ui().hitTest({static_cast<float>(c.w) - 2 - s.w - 4, 2}), nullptr) << shape;
  }
  // Without a minimum the turned phone keeps its narrow play area (the scale of every scene
  // that does not opt in).
  eng::Engine e(std::make_unique<eng::NullBackend>(844, 390));
  e.setPlayAspectRange(9.0f / 21.0f, 9.0f / 16.0f);
  auto& ui = e.createObject("Canvas").addComponent<eng::UICanvas>();
  EXPECT_FLOAT_EQ(ui.scaleFactor(), 219.0f / 540);
  EXPECT_FLOAT_EQ(ui.origin().x, 312);
}

// The minimum scale applies only in windows wide enough for its aspect: a 16:9 phone turned
// keeps its play area, a 20:9 one is covered.
TEST(PlayArea, AMinimumScaleNeedsAWindowOfItsAspect) {
  struct Case {
    int w, h;
    bool covers;
  };
  const Case cases[] = {{640, 360, false}, {756, 360, true}, {800, 360, true}, {390, 844, false}};
  for (const Case& c : cases) {
    eng::Engine e(std::make_unique<eng::NullBackend>(c.w, c.h));
    e.setPlayAspectRange(9.0f / 21.0f, 9.0f / 16.0f);
    auto& ui = e.createObject("Canvas").addComponent<eng::UICanvas>();
    ui.minScale = 2.0f / 3.0f;
    ui.minScaleAspect = 2.1f;
    const std::string shape = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(ui.coversWindowAtMinScale(), c.covers) << shape;
    EXPECT_FLOAT_EQ(ui.origin().x, c.covers ? 0 : e.playArea().x) << shape;
  }
}

TEST(PlayArea, ItIsTheLargestCentredRectangleOfTheRange) {
  struct Case {
    int w, h;
    eng::Rect want;
  };
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},    // 9:16 itself
      {1080, 2340, {0, 0, 1080, 2340}},    // 9:19.5, inside the range
      {1080, 3000, {0, 240, 1080, 2520}},  // taller than 9:21: bars above and below
      {820, 1180, {78, 0, 664, 1180}},     // a tablet: bars at the sides
      {844, 390, {312, 0, 219, 390}},      // a phone turned
      {0, 500, {0, 0, 0, 0}},              // no screen
  };
  for (const Case& c : cases) {
    const eng::Rect r = eng::Engine::playAreaOf(c.w, c.h, 9.0f / 21.0f, 9.0f / 16.0f);
    EXPECT_FLOAT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
  }
}

}  // namespace

namespace {

// The mapping both input backends share: a script of device fingers going down (+) and up (-)
// and the engine ids each step gives.
TEST(FingerIds, EachNewFingerTakesTheLowestFreeIdAndKeepsItUntilItLifts) {
  struct Step {
    char change;  // '+' down, '-' up, '?' look up only
    std::int64_t deviceFinger;
    int id;
  };
  eng::FingerIds ids;
  const std::vector<Step> script = {
      {'+', 9001, 0},  {'+', -7, 1},  {'+', 42, 2},  // three fingers: 0, 1, 2
      {'-', -7, 1},    {'?', -7, -1},                // the middle one lifts
      {'+', 555, 1},                                 // the next finger takes the free 1
      {'+', 9001, 0},                                // a repeated down keeps its id
      {'-', 1234, -1},                               // a finger never held lifts nothing
      {'-', 9001, 0},  {'-', 42, 2},  {'+', 8, 0},   // 0 is free again before 2
  };
  for (std::size_t i = 0; i < script.size(); ++i) {
    const Step& s = script[i];
    const int got = s.change == '+'   ? ids.press(s.deviceFinger)
                    : s.change == '-' ? ids.lift(s.deviceFinger)
                                      : ids.find(s.deviceFinger);
    EXPECT_EQ(got, s.id) << "step " << i;
  }
  EXPECT_EQ(ids.held(), 2);  // 555 as 1 and 8 as 0
  EXPECT_EQ(ids.find(555), 1);
  EXPECT_EQ(ids.find(8), 0);
}

}  // namespace
