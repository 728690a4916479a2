#include "game_sdl/game_window.h"

#include <cstdlib>
#include <set>

#include "platform/render/png_codec.h"
#include "scenes/first_scenes.h"
#include "sdl_support/shared_window.h"
#include "support/test_player.h"

namespace game_sdl_test {

namespace {

// The real desktop backend, drawing only when a picture is asked for: a screenshot renders the
// current frame first, and camera captures render themselves. Hundreds of frames of a road then
// cost the game's logic, not llvmpipe's drawing; what the pictures show is unchanged.
class DrawOnDemand final : public eng::Backend {
 public:
  explicit DrawOnDemand(std::unique_ptr<eng::sdl::SdlBackend> inner) : inner_(std::move(inner)) {}
  int screenWidth() const override { return inner_->screenWidth(); }
  int screenHeight() const override { return inner_->screenHeight(); }
  float screenDpi() const override { return inner_->screenDpi(); }
  void pollEvents(eng::Engine& engine, eng::Input& input) override {
    inner_->pollEvents(engine, input);
  }
  void render(eng::Engine&) override {}
  eng::Image renderCamera(eng::Engine& engine, eng::Camera& camera, int width,
                          int height) override {
    return inner_->renderCamera(engine, camera, width, height);
  }
  eng::Image readScreen(eng::Engine& engine) override {
    inner_->render(engine);
    return inner_->readScreen(engine);
  }
  void syncAudio(eng::Engine& engine) override { inner_->syncAudio(engine); }
  bool suspended() const override { return inner_->suspended(); }

 private:
  std::unique_ptr<eng::sdl::SdlBackend> inner_;
};

}  // namespace

void GameWindow::SetUp() {
  const char* dir = std::getenv("SALON_SCREENSHOT_DIR");
  shots_ = dir != nullptr && *dir ? std::filesystem::path(dir) : dir_ / "screenshots";
  std::error_code ec;
  std::filesystem::create_directories(shots_, ec);
  launch();
}

void GameWindow::TearDown() {
  player_.reset();
  engine_.reset();
}

void GameWindow::launch(int scene) {
  player_.reset();
  engine_.reset();
  std::shared_ptr<eng::sdl::SdlWindow> window = sdl_test::sharedWindow(windowWidth, windowHeight);
  ASSERT_TRUE(window) << "no off-screen GLES 3 window";
  window->setSize(windowWidth, windowHeight);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  engine_ = std::make_unique<eng::Engine>(
      std::make_unique<DrawOnDemand>(std::make_unique<eng::sdl::SdlBackend>(window)),
      eng::makeHeadlessServices(std::make_unique<eng::FileSettingsStorage>(dir_ / "settings.txt")));
  player_ = std::make_unique<eng::ScriptedPlayer>(*engine_);
  test_support::failTestsOnMisses(*player_);
  scenes_test::registerFirstFiveScenes(*engine_);
  engine_->startScene(scene);
  player_->frames(1);
}

void GameWindow::screenshot(const std::string& name) {
  const eng::Image image = engine_->captureScreen();
  ASSERT_EQ(image.width, engine_->screenWidth()) << name;
  ASSERT_EQ(image.height, engine_->screenHeight()) << name;
  // A drawn scene has art all over it; an empty or failed frame is one or two colours.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.height; y += 7) {
    for (int x = 0; x < image.width; x += 7) {
      const eng::Color32 c = image.pixel(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 |
                     c.b);
    }
  }
  EXPECT_GT(colours.size(), 40u) << name << " looks empty";
  EXPECT_TRUE(eng::writePngFile(image, shots_ / (name + ".png"))) << name;
}

}  // namespace game_sdl_test
