#pragma once
// Frame times for the browser loop from the animation-frame clock (milliseconds). A frame never
// counts more than `maxDelta` seconds (a slow frame or a busy tab does not jump the game), and
// the first frame, and the first one after the page was hidden, count one nominal frame, so game
// time does not jump when the player comes back.

namespace eng::web {

class FrameTimer {
 public:
  explicit FrameTimer(float nominalDelta = 1.0f / 60.0f, float maxDelta = 0.1f)
      : nominal_(nominalDelta), max_(maxDelta) {}
  // Seconds since the previous tick.
  float tick(double nowMs);
  // The next tick counts as a nominal frame, whatever time passed.
  void restart() { started_ = false; }

 private:
  float nominal_, max_;
  double lastMs_ = 0;
  bool started_ = false;
};

}  // namespace eng::web
