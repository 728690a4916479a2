/*
 * Gives each test its own engine and backend over a window obtained from the shared helper, plus
 * shortcuts for cameras, canvases, textures and frames. SetUp must succeed first, since the
 * accessors and helpers dereference what it creates. The engine takes ownership of the backend, so
 * backend_ only observes it and TearDown clears it once the engine is gone.
 */
#include "backend_sdl/sdl_fixture.h"

#include "sdl_support/shared_window.h"

namespace salon_test {

std::shared_ptr<eng::sdl::SdlWindow> sharedWindow() {
  return sdl_test::sharedWindow(kWindowWidth, kWindowHeight);
}

void SdlTest::SetUp() {
  std::shared_ptr<eng::sdl::SdlWindow> window = sharedWindow();
  ASSERT_TRUE(window) << "no off-screen GLES 3 window";
  // SDL's queue outlives each engine, so events left by an earlier test would otherwise reach this
  // one.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  auto backend = std::make_unique<eng::sdl::SdlBackend>(window);
  // Taken before the move below empties the unique_ptr.
  backend_ = backend.get();
  engine_ = std::make_unique<eng::Engine>(std::move(backend));
  // An empty scene that runs: what a test adds is created and enabled at once.
  engine_->registerScene(0, [](eng::Engine&) {});
  engine_->startScene(0);
}

void SdlTest::TearDown() {
  engine_.reset();
  backend_ = nullptr;
}

eng::Camera& SdlTest::addCamera(float halfHeight, eng::Color background) {
  auto& o = engine().createObject("Main Camera");
  o.transform().setPosition({0, 0, -10});
  auto& cam = o.addComponent<eng::Camera>();
  cam.orthographicSize = halfHeight;
  cam.backgroundColor = background;
  return cam;
}

eng::GameObject& SdlTest::addPixelCanvas() {
  auto& o = engine().createObject("Canvas");
  o.addComponent<eng::UICanvas>().referenceWidth = static_cast<float>(kWindowWidth);
  return o;
}

eng::Image SdlTest::frame() {
  engine().step(1.0f / 60.0f);
  return engine().captureScreen();
}

eng::TexturePtr solidTexture(int w, int h, eng::Color32 c, eng::FilterMode filter) {
  return eng::Texture::fromImage(eng::Image::filled(w, h, c), "solid", filter);
}

}  // namespace salon_test
