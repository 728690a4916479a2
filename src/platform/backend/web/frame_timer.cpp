/*
 * Turns millisecond clock readings into capped frame lengths; a clock running backwards counts as
 * a fresh start.
 */
#include "platform/backend/web/frame_timer.h"

namespace eng::web {

float FrameTimer::tick(double nowMs) {
  if (!started_ || nowMs < lastMs_) {
    started_ = true;
    lastMs_ = nowMs;
    return nominal_;
  }
  const double dt = (nowMs - lastMs_) / 1000.0;
  lastMs_ = nowMs;
  return dt > max_ ? max_ : static_cast<float>(dt);
}

}  // namespace eng::web
