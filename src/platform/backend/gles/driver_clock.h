#pragma once
// Wall time spent inside the GL calls that hand work to the driver (buffer and texture uploads,
// draws, the frame copy), so a frame's cost splits into our own CPU work and the driver's share.
// llvmpipe rasterises on the CPU, so this is where most of its time shows.

#include <chrono>

namespace eng::gles {

class DriverClock {
 public:
  template <class F>
  void time(F&& call) {
    const auto t0 = std::chrono::steady_clock::now();
    call();
    seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  double seconds() const { return seconds_; }
  void reset() { seconds_ = 0; }

 private:
  double seconds_ = 0;
};

}  // namespace eng::gles
