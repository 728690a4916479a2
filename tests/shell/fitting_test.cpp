// Display fitting: the once-per-installation search for a 10.24-unit-wide view, the stored size
// on later launches, and the pixel-per-unit camera.

#include <gtest/gtest.h>

#include "shell/CameraPropertiesCheck.h"
#include "shell/UPixelPerfectCamera.h"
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
// and optionally the pixel-per-unit component on the same camera.
FittedScene* registerFitting(Game& game, float startSize, bool pixelPerUnit = false) {
  static FittedScene scene;
  scene = {};
  game.engine().registerScene(0, [startSize, pixelPerUnit](eng::Engine& en) {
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
  game.frames(1);
}

TEST(DisplayFitting, SearchFindsTheSizeForA1024UnitWideViewAndStoresIt) {
  struct Case {
    int width, height;
    float startSize, expected;
  };
  const Case cases[] = {
      {1080, 1920, 5, 9.10f},   // growing
      {1080, 1920, 10, 9.11f},  // shrinking
      {1920, 1080, 5, 2.89f},   // landscape
  };
  for (const Case& c : cases) {
    Game game(c.width, c.height);
    FittedScene* s = registerFitting(game, c.startSize);
    startScene(game);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " from " +
                             std::to_string(c.startSize);
    EXPECT_NEAR(s->camera->orthographicSize, c.expected, 0.004f) << what;
    EXPECT_FLOAT_EQ(CameraPropertiesCheck::cameraSize, s->camera->orthographicSize) << what;
    EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, "Setting Player Pref")) << what;
    EXPECT_FALSE(eng::Log::contains("Getting Player Pref")) << what;
    // The markers stay at the bottom corners of the last view measured, 10.24 units apart.
    const eng::Vec3 corner = s->camera->screenToWorldPoint({0, 0, 10});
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

  game.launch(1920, 1080);  // another device restored the store, or the screen turned
  CameraPropertiesCheck::cameraSize = 0;
  eng::Log::clear();
  FittedScene* s = registerFitting(game, 7);
  startScene(game);
  EXPECT_FLOAT_EQ(s->camera->orthographicSize, fitted);
  EXPECT_FLOAT_EQ(CameraPropertiesCheck::cameraSize, fitted);
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, "Getting Player Pref"));
  EXPECT_FALSE(eng::Log::contains("Setting Player Pref"));
  EXPECT_FLOAT_EQ(s->left->transform().position().x, -99.0f);  // markers untouched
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
    if (line.context == "Main Camera" && line.message != "Setting Player Pref") ++widths;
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
  game.frames(1);
  EXPECT_NEAR(s->camera->orthographicSize, 9.11f, 0.004f);  // shrunk from 9.6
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
  EXPECT_TRUE(eng::Log::contains("Pixel-per-unit camera needs pixelsToUnits above 0"));
  EXPECT_TRUE(eng::Log::contains("Pixel-per-unit camera has no camera on its object"));
  EXPECT_TRUE(eng::Log::contains("Camera fitting has no camera"));
  EXPECT_FALSE(game.settings().has("CameraSize"));
}

}  // namespace
