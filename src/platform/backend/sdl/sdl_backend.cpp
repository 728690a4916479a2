/*
 * Joins the window, renderer, audio and event translator behind the engine's backend interface.
 * Each SDL event goes through the translator, which pushes input and updates the shared window
 * state; the backend then acts on that state. Calls that draw or read pixels make the window's
 * context current first, since another backend may share the window.
 */
#include "platform/backend/sdl/sdl_backend.h"

#include "platform/engine/engine.h"

namespace eng::sdl {

SdlBackend::SdlBackend(std::shared_ptr<SdlWindow> window,
                       std::unique_ptr<openal::OpenAlAudio> audio)
    : window_(std::move(window)), audio_(std::move(audio)) {
  // The renderer is made with this context current, so the order of these two lines matters.
  window_->makeCurrent();
  renderer_ = std::make_unique<gles::GlesRenderer>();
  if (!audio_) audio_ = std::make_unique<openal::OpenAlAudio>();
  updateGeometry();
}

SdlBackend::~SdlBackend() {
  window_->makeCurrent();  // GL objects go with the context they were made in
  renderer_.reset();
}

std::unique_ptr<SdlBackend> SdlBackend::create(const WindowOptions& options) {
  std::shared_ptr<SdlWindow> window = SdlWindow::open(options);
  if (!window) return nullptr;
  return std::make_unique<SdlBackend>(std::move(window));
}

void SdlBackend::updateGeometry() {
  int ww = 0, wh = 0;
  window_->windowSize(ww, wh);
  window_->drawableSize(drawableW_, drawableH_);
  events_.setGeometry(ww, wh, drawableW_, drawableH_);
}

void SdlBackend::handle(const SDL_Event& event, Engine& engine, Input& input) {
  // Remembered before translating, so that audio is told about a change of state and not about
  // every event.
  const bool wasAway = state_.away();
  events_.translate(event, input, state_);
  if (state_.quit) engine.requestQuit();
  // Counts the requests down to zero; a toggle left over would fire again on the next event.
  for (; state_.fullscreenToggles > 0; --state_.fullscreenToggles)
    window_->setFullscreen(!window_->fullscreen());
  if (state_.away() != wasAway) audio_->setSuspended(state_.away());
}

void SdlBackend::pollEvents(Engine& engine, Input& input) {
  // Reads the sizes before the events, so pointer positions are scaled with the current window and
  // drawable.
  updateGeometry();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, engine, input);
}

void SdlBackend::waitForEvents(Engine& engine, int timeoutMs) {
  SDL_Event e;
  // The wait takes the first event off the queue, so it is handled here before polling fetches the
  // rest. On a timeout nothing is handled.
  if (SDL_WaitEventTimeout(&e, timeoutMs)) {
    handle(e, engine, engine.input());
    pollEvents(engine, engine.input());
  }
}

void SdlBackend::render(Engine& engine) {
  window_->makeCurrent();
  renderer_->renderFrame(engine, screenWidth(), screenHeight(), 0);
  window_->swap();
}

Image SdlBackend::renderCamera(Engine& engine, Camera& camera, int width, int height) {
  window_->makeCurrent();
  return renderer_->renderCamera(engine, camera, width, height);
}

Image SdlBackend::readScreen(Engine&) {
  window_->makeCurrent();
  return renderer_->readFrame(screenWidth(), screenHeight());
}

void SdlBackend::syncAudio(Engine& engine) {
  audio_->sync(engine);
}

}  // namespace eng::sdl
