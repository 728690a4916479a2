// What the page's test hook reports: where named objects are on the screen, and log lines and
// rectangles as JSON.

#include <gtest/gtest.h>

#include "platform/backend/null/null_backend.h"
#include "platform/backend/web/hook_json.h"
#include "platform/backend/web/object_rect.h"
#include "platform/engine.h"

namespace eng::web {
namespace {

void expectRect(const std::optional<Rect>& r, Rect want) {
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
    cam.addComponent<Camera>().orthographicSize = 10;
  }
  Engine engine;
};

TEST_F(ObjectRectTest, WorldObjectsAreSeenThroughTheMainCamera) {
  auto& pad = engine.createObject("Pad");
  pad.transform().setPosition({1, 2, 0});
  pad.addComponent<BoxCollider2D>().size = {2, 1};
  expectRect(objectScreenRect(engine, "Pad"), {500, 1150, 200, 100});

  auto& coin = engine.createObject("Coin");
  coin.transform().setPosition({-2, 0, 0});
  coin.addComponent<CircleCollider2D>().radius = 0.5f;
  expectRect(objectScreenRect(engine, "Coin"), {250, 950, 100, 100});

  auto& mark = engine.createObject("Mark");
  mark.transform().setPosition({3, -4, 0});
  expectRect(objectScreenRect(engine, "Mark"), {800, 600, 0, 0});
}

TEST_F(ObjectRectTest, ADisabledColliderGivesWayToTheRenderer) {
  auto& o = engine.createObject("Tile");
  auto white = Texture::fromImage(Image::filled(100, 100, {255, 255, 255, 255}), "white");
  o.addComponent<SpriteRenderer>().sprite = Sprite::whole(white, 100);  // 1 × 1 unit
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
  expectRect(r, img.screenRect());
  EXPECT_GT(r->w, 0);
}

TEST_F(ObjectRectTest, HiddenAndMissingObjectsAndCameralessWorldsHaveNone) {
  auto& hidden = engine.createObject("Hidden");
  hidden.addComponent<BoxCollider2D>();
  hidden.setActive(false);
  EXPECT_FALSE(objectScreenRect(engine, "Hidden"));
  EXPECT_FALSE(objectScreenRect(engine, "Nobody"));

  Engine bare(std::make_unique<NullBackend>(100, 100));
  bare.createObject("Alone").addComponent<BoxCollider2D>();
  EXPECT_FALSE(objectScreenRect(bare, "Alone"));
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
  EXPECT_EQ(logLinesJson(lines, 3), "[]");
  EXPECT_EQ(logLinesJson(lines, 99), "[]");
}

TEST(HookJson, RectanglesOrNull) {
  EXPECT_EQ(rectJson(std::nullopt), "null");
  EXPECT_EQ(rectJson(CssRect{1.5, 2, 30.25, 4}),
            "{\"x\":1.500,\"y\":2.000,\"width\":30.250,\"height\":4.000}");
}

}  // namespace
}  // namespace eng::web
