/*
 * Collects the intervals between drawn frames and, once a window is full, judges its median; a
 * slow one sets fellBack_, which nothing here clears and which lowers the cap in ratioFor.
 */
#include "platform/backend/web/pixel_ratio_policy.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/web/web_messages.h"
#include "platform/core/log.h"

namespace eng::web {

double PixelRatioPolicy::ratioFor(double devicePixelRatio) const {
  const double device =
      std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  return std::min(device, fellBack_ ? kFallbackRatio : kMaxRatio);
}

bool PixelRatioPolicy::frameDrawn(double nowMs, double devicePixelRatio) {
  const double previous = lastMs_;
  lastMs_ = nowMs;
  // The order matters: a frame after a gap is not counted as warm-up. Without gaps, frame 1 has no
  // predecessor, frames 2 to 31 warm up and frame 32 gives the first interval.
  if (fellBack_ || previous < 0 || ++framesSeen_ <= kWarmUpFrames) return false;
  intervals_.push_back(nowMs - previous);
  if (static_cast<int>(intervals_.size()) < kWindowFrames) return false;
  std::nth_element(intervals_.begin(), intervals_.begin() + kWindowFrames / 2, intervals_.end());
  lastMedianMs_ = intervals_[kWindowFrames / 2];
  intervals_.clear();
  if (lastMedianMs_ <= kSlowFrameMs || ratioFor(devicePixelRatio) <= kFallbackRatio) return false;
  fellBack_ = true;
  Log::info(msg::DrawingAtFallbackRatio,
            {static_cast<int>(kFallbackRatio), static_cast<int>(std::lround(lastMedianMs_))});
  return true;
}

}  // namespace eng::web
