#pragma once
// How many canvas pixels per CSS pixel the game draws at: the device's own pixel ratio while the
// frame rate holds, else kFallbackRatio.
//   - The ratio is measured over windows of kWindowFrames drawn frames, after the first
//     kWarmUpFrames (the first frames compile shaders and upload pictures). A window whose median
//     frame interval is over kSlowFrameMs (under 50 frames a second) on a screen drawn above the
//     fallback ratio drops the game to the fallback for the rest of the visit: a phone that
//     cannot fill its screen at its own density plays smoothly at two pixels per CSS pixel.
//   - The median keeps a scene change or a long photo encode from counting; a gap (hidden page,
//     pictures being drawn) is no interval at all.
//   - The ratio is never above kMaxRatio, whatever the browser reports.

#include <string>
#include <vector>

namespace eng::web {

class PixelRatioPolicy {
 public:
  static constexpr double kFallbackRatio = 2.0;
  static constexpr double kMaxRatio = 4.0;
  static constexpr double kSlowFrameMs = 20.0;
  static constexpr int kWarmUpFrames = 30;
  static constexpr int kWindowFrames = 60;

  // The ratio to draw at on a screen of `devicePixelRatio`.
  double ratioFor(double devicePixelRatio) const;
  // A frame was drawn at `nowMs` (the animation-frame clock) on a screen of `devicePixelRatio`;
  // true when this changed the ratio (the canvas must be resized).
  bool frameDrawn(double nowMs, double devicePixelRatio);
  // The next frame follows a gap and starts no interval.
  void gap() { lastMs_ = -1; }
  bool fellBack() const { return fellBack_; }
  // The median interval of the last full window, ms (0 before one was measured).
  double lastMedianMs() const { return lastMedianMs_; }

 private:
  std::vector<double> intervals_;
  double lastMs_ = -1;
  int framesSeen_ = 0;
  double lastMedianMs_ = 0;
  bool fellBack_ = false;
};

}  // namespace eng::web
