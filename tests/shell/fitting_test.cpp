// Display fitting: the once-per-installation search for a 10.24-unit-wide view, the stored size
// on later launches, and the pixel-per-unit camera.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "shell/CameraPropertiesCheck.h"
#include "shell/UPixelPerfectCamera.h"
#include "shell/play_shape.h"
#include "shell/shell_messages.h"
#include "shell_fixture.h"

namespace {

using shell_test::Game;

struct FittedScene {
  eng::Camera* camera = nullptr;
  CameraPropertiesCheck* fitting = nullptr;
  eng::GameObject* left = nullptr;
  eng::GameObject* right = nullptr;
};

// Registers scene 0: a main camera of `startSize` with the fitting component and its markers,
// and optionally the pixel-per-unit component on the same camera. `portrait`: the scene lays out
// in the game's portrait play area, as every scene of the game does; otherwise the whole screen
// is the play area.
FittedScene* registerFitting(Game& game, float startSize, bool pixelPerUnit = false,
                             bool portrait = true) {
  static FittedScene scene;
  scene = {};
  game.engine().registerScene(0, [startSize, pixelPerUnit, portrait](eng::Engine& en) {
    if (portrait) en.setPlayAspectRange(play_shape::kNarrowest, play_shape::kWidest);
    auto& camObject = en.createObject("Main Camera");
    scene.camera = &camObject.addComponent<eng::Camera>();
    scene.camera->orthographicSize = startSize;
    if (pixelPerUnit) camObject.addComponent<UPixelPerfectCamera>();
    scene.left = &en.createObject("leftSide");
    scene.right = &en.createObject("rightSide");
    scene.left->transform().setPosition({-99, -99, 0});
    scene.right->transform().setPosition({99, 99, 0});
    scene.fitting = &camObject.addComponent<CameraPropertiesCheck>();
    scene.fitting->mainCam = scene.camera;
    scene.fitting->leftSide = scene.left;
    scene.fitting->rightSide = scene.right;
  });
  return &scene;
}

void startScene(Game& game) {
  game.engine().startScene(0);
  game.player().frames(1);
}

TEST(DisplayFitting, SearchFindsTheSizeForA1024UnitWideViewAndStoresIt) {
  struct Case {
    int width, height;
    float startSize, expected;
    bool portrait = true;
  };
  const Case cases[] = {
      {1080, 1920, 5, 9.10f},         // growing
      {1080, 1920, 10, 9.11f},        // shrinking
      {1920, 1080, 5, 2.89f, false},  // landscape, the whole screen measured
      {1920, 1080, 5, 9.09f},         // landscape around a 608 x 1080 play area
      {1080, 2520, 5, 11.94f},        // 9:21
      {1080, 3000, 5, 11.94f},        // taller than 9:21: a 9:21 play area
      {2732, 2048, 5, 9.10f},         // a 4:3 tablet turned: a 9:16 play area
  };
  for (const Case& c : cases) {
    Game game(c.width, c.height);
    FittedScene* s = registerFitting(game, c.startSize, false, c.portrait);
    startScene(game);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " from " +
                             std::to_string(c.startSize);
    EXPECT_NEAR(s->camera->orthographicSize, c.expected, 0.004f) << what;
    EXPECT_FLOAT_EQ(CameraPropertiesCheck::cameraSize, s->camera->orthographicSize) << what;
    EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::SettingPlayerPref)) << what;
    EXPECT_FALSE(eng::Log::contains(msg::GettingPlayerPref)) << what;
    // The markers stay at the bottom corners of the play area of the last view measured, 10.24
    // units apart.
    const eng::Rect area = game.engine().playArea();
    const eng::Vec3 corner = s->camera->screenToWorldPoint({area.x, area.y, 10});
    const eng::Vec3 l = s->left->transform().position(), r = s->right->transform().position();
    EXPECT_NEAR(l.x, corner.x, 0.02f) << what;
    EXPECT_NEAR(l.y, corner.y, 0.02f) << what;
    EXPECT_FLOAT_EQ(r.y, l.y) << what;
    EXPECT_NEAR(r.x - l.x, CameraPropertiesCheck::kStopWidth, 0.04f) << what;

    const float fitted = s->camera->orthographicSize;
    game.launch();
    EXPECT_FLOAT_EQ(game.settings().getFloat("CameraSize"), fitted) << what;
    eng::Log::clear();
  }
}

TEST(DisplayFitting, LaterLaunchesApplyTheStoredSizeWithoutSearchingOnAnyScreen) {
  Game game;
  registerFitting(game, 5);
  startScene(game);
  const float fitted = CameraPropertiesCheck::cameraSize;

  // Another device restored the store, or the screen turned: the play area keeps its shape.
  for (const auto& [w, h] : {std::pair{1920, 1080}, {1440, 2560}, {2048, 2732}}) {
    game.launch(w, h);
    CameraPropertiesCheck::cameraSize = 0;
    eng::Log::clear();
    FittedScene* s = registerFitting(game, 7);
    startScene(game);
    const std::string what = std::to_string(w) + "x" + std::to_string(h);
    EXPECT_FLOAT_EQ(s->camera->orthographicSize, fitted) << what;
    EXPECT_FLOAT_EQ(CameraPropertiesCheck::cameraSize, fitted) << what;
    EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::GettingPlayerPref)) << what;
    EXPECT_FALSE(eng::Log::contains(msg::SettingPlayerPref)) << what;
    EXPECT_FLOAT_EQ(s->left->transform().position().x, -99.0f) << what;  // markers untouched
  }
}

// A stored size that would cut the world's targets off the sides, or shrink the world to a strip,
// in this play area is replaced by a fit for this run; the store keeps the installation's size.
TEST(DisplayFitting, AStoredSizeThatShowsAPlainlyWrongViewHereIsFittedAgainForTheRun) {
  struct Case {
    const char* what;
    float stored;
    int width, height;
    float expected;
  };
  const Case cases[] = {
      {"a 9:16 fit on a 9:21 phone (7.8 units across)", 9.10f, 1080, 2520, 11.94f},
      {"a landscape fit of the whole screen, on a phone", 2.89f, 1080, 1920, 9.10f},
      {"a size from far away (the world a strip)", 40, 1080, 1920, 9.10f},
  };
  eng::Log::setCapacity(0);  // a fit from far away logs thousands of search steps
  for (const Case& c : cases) {
    Game game(c.width, c.height);
    game.settings().setFloat("CameraSize", c.stored);
    eng::Log::clear();
    FittedScene* s = registerFitting(game, 5);
    startScene(game);
    EXPECT_NEAR(s->camera->orthographicSize, c.expected, 0.02f) << c.what;
    EXPECT_FLOAT_EQ(CameraPropertiesCheck::cameraSize, s->camera->orthographicSize) << c.what;
    EXPECT_TRUE(eng::Log::contains(msg::StoredSizeMisfits)) << c.what;
    EXPECT_FLOAT_EQ(game.settings().getFloat("CameraSize"), c.stored) << c.what;
  }
  // A 9:21 fit on a 9:16 phone shows 13.4 units: smaller, but whole; kept as stored.
  Game game(1080, 1920);
  game.settings().setFloat("CameraSize", 11.94f);
  FittedScene* s = registerFitting(game, 5);
  startScene(game);
  EXPECT_FLOAT_EQ(s->camera->orthographicSize, 11.94f);
  eng::Log::setCapacity(eng::Log::kDefaultCapacity);
}

TEST(DisplayFitting, AStoredValueThatIsNoCameraSizeCountsAsAbsent) {
  const float values[] = {std::nanf(""), INFINITY, -INFINITY, -3, 1e38f, 1e-30f};
  for (float value : values) {
    Game game;
    game.settings().setFloat("CameraSize", value);
    eng::Log::clear();
    FittedScene* s = registerFitting(game, 5);
    startScene(game);
    const std::string what = "stored " + std::to_string(value);
    EXPECT_NEAR(s->camera->orthographicSize, 9.10f, 0.004f) << what;
    EXPECT_FLOAT_EQ(game.settings().getFloat("CameraSize"), s->camera->orthographicSize) << what;
    EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Warning, msg::UnusableStoredSize)) << what;
    EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::SettingPlayerPref)) << what;
    EXPECT_FALSE(eng::Log::contains(msg::GettingPlayerPref)) << what;
  }
}

TEST(DisplayFitting, AViewBetween1014And1024WideGrowsByOneStep) {
  Game game;  // 1080 x 1920: the view is 1.125 × size wide
  const float start = 10.2f / 1.125f;
  FittedScene* s = registerFitting(game, start);
  startScene(game);
  EXPECT_NEAR(s->camera->orthographicSize, start + 0.01f, 1e-5f);
}

TEST(DisplayFitting, ShrinkingLogsTheWidthOfEveryStep) {
  Game game;
  registerFitting(game, 10);
  startScene(game);
  int widths = 0;
  for (const eng::LogLine& line : eng::Log::lines()) {
    if (line.context == "Main Camera" && line.message != msg::SettingPlayerPref.text) ++widths;
  }
  EXPECT_EQ(widths, 90);  // 10.00 down to 9.10
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
}

TEST(DisplayFitting, PixelPerUnitSizesAtCreationAndTheFittingWinsOnTheSameCamera) {
  {
    Game game;
    eng::Camera* camera = nullptr;
    game.engine().registerScene(0, [&](eng::Engine& en) {
      auto& o = en.createObject("Main Camera");
      camera = &o.addComponent<eng::Camera>();
      o.addComponent<UPixelPerfectCamera>().pixelsToUnits = 50;
    });
    game.engine().startScene(0);  // no frame yet: it ran at creation
    EXPECT_FLOAT_EQ(camera->orthographicSize, 19.2f);
  }
  Game game;
  FittedScene* s = registerFitting(game, 5, true);
  game.engine().startScene(0);
  EXPECT_FLOAT_EQ(s->camera->orthographicSize, 9.6f);
  game.player().frames(1);
  EXPECT_NEAR(s->camera->orthographicSize, 9.11f, 0.004f);  // shrunk from 9.6
  // A screen taller than 9:21 has a 9:21 play area: its height is what one unit spans.
  Game tall(1080, 3000);
  FittedScene* t = registerFitting(tall, 5, true);
  tall.engine().startScene(0);
  EXPECT_FLOAT_EQ(t->camera->orthographicSize, 2520 / 100.0f * 0.5f);
}

TEST(DisplayFitting, MissingPiecesAreLoggedAndLeaveTheCameraAlone) {
  Game game;
  eng::Camera* camera = nullptr;
  game.engine().registerScene(0, [&](eng::Engine& en) {
    auto& o = en.createObject("Main Camera");
    camera = &o.addComponent<eng::Camera>();
    o.addComponent<UPixelPerfectCamera>().pixelsToUnits = 0;
    en.createObject("fit").addComponent<CameraPropertiesCheck>();
    en.createObject("lonely").addComponent<UPixelPerfectCamera>();
  });
  startScene(game);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
  EXPECT_TRUE(eng::Log::contains(msg::PixelCameraNeedsPixelsToUnits));
  EXPECT_TRUE(eng::Log::contains(msg::PixelCameraWithoutCamera));
  EXPECT_TRUE(eng::Log::contains(msg::FittingHasNoCamera));
  EXPECT_FALSE(game.settings().has("CameraSize"));
}

}  // namespace
