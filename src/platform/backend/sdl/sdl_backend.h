#pragma once
// The desktop backend: an SDL2 window with a GLES 3 context, drawn by the shared GLES renderer,
// SDL events as the engine's raw input, and OpenAL audio. While the window is minimised or
// hidden the backend reports itself suspended: the loop steps no game time and every sound is
// held until the window comes back.

#include <memory>

#include "platform/backend/gles/gles_renderer.h"
#include "platform/backend/openal/openal_audio.h"
#include "platform/backend/sdl/sdl_events.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/engine/backend.h"

namespace eng::sdl {

class SdlBackend final : public Backend {
 public:
  // A backend on `window` (several backends may use one window in turn, as tests do).
  // Null audio opens the default audio device.
  explicit SdlBackend(std::shared_ptr<SdlWindow> window,
                      std::unique_ptr<openal::OpenAlAudio> audio = nullptr);
  ~SdlBackend() override;
  // A new window and backend; null (logged) when there is no display or GLES 3 context.
  static std::unique_ptr<SdlBackend> create(const WindowOptions& options = {});

  // The drawable's size in pixels, as of the last event poll.
  int screenWidth() const override { return drawableW_; }
  int screenHeight() const override { return drawableH_; }
  void pollEvents(Engine& engine, Input& input) override;
  void render(Engine& engine) override;
  Image renderCamera(Engine& engine, Camera& camera, int width, int height) override;
  Image readScreen(Engine& engine) override;
  void syncAudio(Engine& engine) override;
  bool suspended() const override { return state_.away(); }

  // Waits up to `timeoutMs` for an event and handles what arrived (the loop while suspended).
  void waitForEvents(Engine& engine, int timeoutMs);

  gles::GlesRenderer& renderer() { return *renderer_; }
  openal::OpenAlAudio& audio() { return *audio_; }

 private:
  void handle(const SDL_Event& event, Engine& engine, Input& input);
  void updateGeometry();
  std::shared_ptr<SdlWindow> window_;
  std::unique_ptr<gles::GlesRenderer> renderer_;
  std::unique_ptr<openal::OpenAlAudio> audio_;
  EventTranslator events_;
  WindowState state_;
  int drawableW_ = 0, drawableH_ = 0;
};

}  // namespace eng::sdl
