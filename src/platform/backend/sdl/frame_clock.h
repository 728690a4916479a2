#pragma once
// Frame times for the desktop loop from a monotonic tick counter. A frame never counts more than
// `maxDelta` (a stall in the driver does not jump the game), and the first frame after the loop
// was away (window minimised) counts as one nominal frame, so time does not jump on return.

#include <cstdint>

namespace eng::sdl {

class FrameClock {
 public:
  explicit FrameClock(std::uint64_t ticksPerSecond, float nominalDelta = 1.0f / 60.0f,
                      float maxDelta = 0.1f)
      : ticksPerSecond_(ticksPerSecond), nominal_(nominalDelta), max_(maxDelta) {}
  // Seconds since the previous tick (nominal for the first one).
  float tick(std::uint64_t now);
  // The next tick counts as a nominal frame, whatever time passed.
  void restart() { started_ = false; }

 private:
  std::uint64_t ticksPerSecond_;
  float nominal_, max_;
  std::uint64_t last_ = 0;
  bool started_ = false;
};

}  // namespace eng::sdl
