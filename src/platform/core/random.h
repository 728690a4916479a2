#pragma once
// The engine's one random generator; tests and the autoplay seed it for repeatable runs, a
// launch seeds it from entropySeed().
//
// The mapping from seed to numbers is the same on every standard library: the Mersenne twister's
// output is fixed by the language, and the ranges are worked out here rather than by the
// library's distributions (whose results differ between libstdc++ and libc++).

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint32_t seed = 12345u) : gen_(seed) {}
  void seed(std::uint32_t s) { gen_.seed(s); }
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  float value01() { return range(0.0f, 1.0f); }

  // A seed that differs from launch to launch: the device's entropy mixed with the clock.
  static std::uint32_t entropySeed();

 private:
  std::mt19937 gen_;
};

}  // namespace eng
