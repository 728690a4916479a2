/*
 * Steps the engine once per pass and counts the frames, stopping on a quit request or at the frame
 * limit. While the backend is suspended, a pass waits for events and adds no frame.
 */
#include "platform/backend/sdl/desktop_loop.h"

#include "platform/backend/sdl/frame_clock.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine/engine.h"

namespace eng::sdl {

namespace {
// The engine and the device service can each ask to quit; the service may be null.
bool quitAsked(Engine& engine) {
  Device* device = engine.services().device.get();
  return engine.quitRequested() || (device && device->quitRequested());
}
}  // namespace

std::uint64_t runDesktopLoop(Engine& engine, SdlBackend& backend, const LoopOptions& options) {
  constexpr float kFixedStep = 1.0f / 60.0f;
  FrameClock clock(SDL_GetPerformanceFrequency(), kFixedStep);
  std::uint64_t frames = 0;
  while (!quitAsked(engine) && (options.maxFrames == 0 || frames < options.maxFrames)) {
    if (backend.suspended()) {
      backend.waitForEvents(engine, 100);
      // Without this the first tick after the wait would measure the time away.
      clock.restart();
      continue;
    }
    const float dt = options.fixedStep ? kFixedStep : clock.tick(SDL_GetPerformanceCounter());
    engine.step(dt);
    ++frames;
    if (options.afterFrame) options.afterFrame(engine);
  }
  return frames;
}

}  // namespace eng::sdl
