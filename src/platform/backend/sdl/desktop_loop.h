#pragma once
// The desktop game loop: one engine step per frame until quit (the window closed, or the game
// or its device service asked) or, when a frame limit is given, until that many frames ran.
// While the window is away no frame is stepped and the loop waits for events; on return the
// clock restarts so game time does not jump.

#include <cstdint>
#include <functional>

namespace eng {
class Engine;
}

namespace eng::sdl {

class SdlBackend;

struct LoopOptions {
  std::uint64_t maxFrames = 0;  // 0: until quit
  bool fixedStep = false;       // step 1/60 s per frame whatever the wall clock says
  std::function<void(Engine&)> afterFrame;
};

// Returns the number of frames stepped.
std::uint64_t runDesktopLoop(Engine& engine, SdlBackend& backend, const LoopOptions& options);

}  // namespace eng::sdl
