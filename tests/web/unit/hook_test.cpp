// What the page's test hook reports: where named objects are on the screen and whether the
// player can see and touch them, and log lines, rectangles and object states as JSON.

#include <gtest/gtest.h>

#include "platform/backend/null/null_backend.h"
#include "platform/backend/web/hook_json.h"
#include "platform/backend/web/object_rect.h"
#include "platform/engine.h"

namespace eng::web {
namespace {

void expectRect(const std::optional<Rect>& r, Rect want) {
  // The assertion leaves this helper before an empty rectangle is dereferenced.
  ASSERT_TRUE(r.has_value());
  EXPECT_NEAR(r->x, want.x, 0.01f);
  EXPECT_NEAR(r->y, want.y, 0.01f);
  EXPECT_NEAR(r->w, want.w, 0.01f);
  EXPECT_NEAR(r->h, want.h, 0.01f);
}

// A 1000 × 2000 screen seeing 10 × 20 world units: 100 pixels per unit, (0, 0) in the middle.
class ObjectRectTest : public ::testing::Test {
 protected:
  ObjectRectTest() : engine(std::make_unique<NullBackend>(1000, 2000)) {
    auto& cam = engine.createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    // The orthographic size is half the height: 10 gives 20 units over 2000 pixels, and the width
    // of 10 units follows from the screen's shape.
    cam.addComponent<Camera>().orthographicSize = 10;
  }
  Engine engine;
};

TEST_F(ObjectRectTest, WorldObjectsAreSeenThroughTheMainCamera) {
  auto& pad = engine.createObject("Pad");
  pad.transform().setPosition({1, 2, 0});
  pad.addComponent<BoxCollider2D>().size = {2, 1};
  // Screen y grows upwards and a rectangle starts at its lower left corner. The centre (1, 2)
  // lands on pixel (600, 1200), and half of 200 x 100 taken off gives (500, 1150).
  expectRect(objectScreenRect(engine, "Pad"), {500, 1150, 200, 100});

  auto& coin = engine.createObject("Coin");
  coin.transform().setPosition({-2, 0, 0});
  coin.addComponent<CircleCollider2D>().radius = 0.5f;
  // The centre is at pixel (300, 1000), and a radius of 0.5 units is 50 pixels each way.
  expectRect(objectScreenRect(engine, "Coin"), {250, 950, 100, 100});

  auto& mark = engine.createObject("Mark");
  mark.transform().setPosition({3, -4, 0});
  // With neither collider nor renderer the object is a point, so the rectangle has its position
  // and no size.
  expectRect(objectScreenRect(engine, "Mark"), {800, 600, 0, 0});
}

TEST_F(ObjectRectTest, ADisabledColliderGivesWayToTheRenderer) {
  auto& o = engine.createObject("Tile");
  auto white = Texture::fromImage(Image::filled(100, 100, {255, 255, 255, 255}), "white");
  o.addComponent<SpriteRenderer>().sprite = Sprite::whole(white, 100);  // 1 × 1 unit
  // The collider is larger than the picture on purpose: if it were still used, the rectangle would
  // be 400 pixels wide instead of 100.
  o.addComponent<BoxCollider2D>().size = {4, 4};
  o.getComponent<BoxCollider2D>()->setEnabled(false);
  expectRect(objectScreenRect(engine, "Tile"), {450, 950, 100, 100});
}

TEST_F(ObjectRectTest, UiElementsGiveTheirOwnRectangle) {
  auto& canvas = engine.createObject("Canvas");
  canvas.addComponent<UICanvas>();
  auto& button = engine.createObject("Play", &canvas);
  auto& img = button.addComponent<UIImage>();
  img.anchor = {0.5f, 0.25f};
  img.size = {200, 100};
  const std::optional<Rect> r = objectScreenRect(engine, "Play");
  // The expected value is the image's own rectangle, so the width check below is needed to rule
  // out two empty ones agreeing.
  expectRect(r, img.screenRect());
  EXPECT_GT(r->w, 0);
}

TEST_F(ObjectRectTest, HiddenAndMissingObjectsAndCameralessWorldsHaveNone) {
  auto& hidden = engine.createObject("Hidden");
  // The collider would give a rectangle, so being inactive is what takes it away.
  hidden.addComponent<BoxCollider2D>();
  hidden.setActive(false);
  EXPECT_FALSE(objectScreenRect(engine, "Hidden"));
  EXPECT_FALSE(objectScreenRect(engine, "Nobody"));

  // No camera is created here, so there is nothing to project the world collider onto the screen.
  Engine bare(std::make_unique<NullBackend>(100, 100));
  bare.createObject("Alone").addComponent<BoxCollider2D>();
  EXPECT_FALSE(objectScreenRect(bare, "Alone"));
}

// Shown, interactable and visible tell apart what a rectangle alone does not: a disabled button, a
// button under a popup's backdrop, a piece fallen below the screen, a collider under the UI.
TEST_F(ObjectRectTest, TheStateTellsWhatThePlayerCanSeeAndTouch) {
  auto& canvas = engine.createObject("Canvas");
  // The reference width equals the screen's 1000 pixels, so the positions and sizes below can be
  // read as pixels from the screen's centre.
  canvas.addComponent<UICanvas>().referenceWidth = 1000;  // one unit per pixel
  const auto button = [&](const char* name, Vec2 at) -> UIButton& {
    auto& o = engine.createObject(name, &canvas);
    o.transform().setLocalPosition({at.x, at.y, 0});
    o.addComponent<UIImage>().size = {100, 100};
    return o.addComponent<UIButton>();
  };
  button("Play", {0, 0});
  button("Tab", {0, 300}).interactable = false;
  // The screen ends 1000 below its centre. This button's top edge is at -1050, so no part of it
  // shows.
  button("Below", {0, -1100});  // slid below the bottom edge
  auto& piece = engine.createObject("Piece");
  piece.transform().setPosition({3, 3, 0});
  piece.addComponent<BoxCollider2D>().size = {1, 1};
  auto& fallen = engine.createObject("Fallen");
  // The view ends at y = -10 and the piece's top edge is at -11.5.
  fallen.transform().setPosition({0, -12, 0});
  fallen.addComponent<BoxCollider2D>().size = {1, 1};
  auto& under = engine.createObject("Under");
  // At 50 pixels square it lies wholly within the 100 pixel button, which takes the touch. It
  // still counts as visible: that flag tells of being on the screen, not of being uncovered.
  under.addComponent<BoxCollider2D>().size = {0.5f, 0.5f};  // beneath "Play"

  struct Want {
    const char* name;
    bool shown, interactable, visible;
  };
  // Shown holds for objects that are off the screen too; only the name that does not exist has all
  // three false.
  const Want open[] = {{"Play", true, true, true},     {"Tab", true, false, true},
                       {"Below", true, false, false},  {"Piece", true, true, true},
                       {"Fallen", true, false, false}, {"Under", true, false, true},
                       {"Nobody", false, false, false}};
  for (const Want& w : open) {
    const ObjectState s = objectState(engine, w.name);
    EXPECT_EQ(s.shown, w.shown) << w.name;
    EXPECT_EQ(s.interactable, w.interactable) << w.name;
    EXPECT_EQ(s.visible, w.visible) << w.name;
  }

  // A popup's backdrop over everything: the button is still shown and visible, not touchable.
  auto& popups = engine.createObject("PopupCanvas");
  popups.addComponent<UICanvas>().sortingOrder = 100;
  auto& backdrop = engine.createObject("Backdrop", &popups).addComponent<UIImage>();
  // The backdrop has no button of its own, yet it blocks touches to what lies beneath, both the UI
  // button and the collider in the world.
  backdrop.coversWindow = true;
  const ObjectState covered = objectState(engine, "Play");
  EXPECT_TRUE(covered.shown && covered.visible);
  EXPECT_FALSE(covered.interactable);
  EXPECT_FALSE(objectState(engine, "Piece").interactable);
}

TEST(HookJson, LogLinesAreEscapedAndReadFromAnIndex) {
  const std::vector<LogLine> lines = {
      {LogLevel::Info, "first", ""},
      {LogLevel::Warning, "a \"quoted\" \\ path\nnext\x01", "Main Camera"},
      {LogLevel::Error, "caf\xc3\xa9", ""},
  };
  EXPECT_EQ(logLinesJson(lines, 1),
            "[{\"level\":\"warning\",\"message\":\"a \\\"quoted\\\" \\\\ path\\u000anext\\u0001\","
            "\"context\":\"Main Camera\"},"
            "{\"level\":\"error\",\"message\":\"caf\xc3\xa9\",\"context\":\"\"}]");
  // An index equal to the number of lines, or far past it, gives an empty array, so a reader that
  // is up to date can ask again with the same index.
  EXPECT_EQ(logLinesJson(lines, 3), "[]");
  EXPECT_EQ(logLinesJson(lines, 99), "[]");
}

TEST(HookJson, RectanglesOrNull) {
  // The rect key stays in the object with the value null when there is no rectangle.
  EXPECT_EQ(objectJson(true, false, true, std::nullopt),
            "{\"shown\":true,\"interactable\":false,\"visible\":true,\"rect\":null}");
  EXPECT_EQ(rectJson(std::nullopt), "null");
  // Numbers are written with three decimals, so the expected text must match to the last zero.
  EXPECT_EQ(rectJson(CssRect{1.5, 2, 30.25, 4}),
            "{\"x\":1.500,\"y\":2.000,\"width\":30.250,\"height\":4.000}");
}

}  // namespace
}  // namespace eng::web
