/*
 * Turns successive counter readings into frame times in seconds.
 */
#include "platform/backend/sdl/frame_clock.h"

namespace eng::sdl {

float FrameClock::tick(std::uint64_t now) {
  // A reading below the last would wrap the unsigned difference to a huge time; a zero frequency
  // would divide by zero.
  if (!started_ || now < last_ || ticksPerSecond_ == 0) {
    started_ = true;
    last_ = now;
    return nominal_;
  }
  const double dt = static_cast<double>(now - last_) / static_cast<double>(ticksPerSecond_);
  last_ = now;
  return dt > max_ ? max_ : static_cast<float>(dt);
}

}  // namespace eng::sdl
