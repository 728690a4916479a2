#include "platform/core/random.h"

#include <chrono>

namespace eng {

namespace {

// A 64-bit mixer (splitmix64's finaliser): nearby inputs give unrelated outputs.
std::uint64_t mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely: draws from the top, incomplete block of
  // 2^32 mod span values are thrown away.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t draw = gen_();
  while (draw >= limit) draw = gen_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(draw % span));
}

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches both ends.
  const float unit = static_cast<float>(gen_() >> 8) / 16777215.0f;
  const float v = minInclusive + unit * (maxInclusive - minInclusive);
  return v > maxInclusive ? maxInclusive : v;
}

std::uint32_t Random::entropySeed() {
  std::uint64_t device = 0;
  try {
    std::random_device rd;
    device = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  } catch (...) {
    // No entropy source on this device: the clock alone still differs between launches.
  }
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const std::uint64_t mixed = mix(device ^ mix(static_cast<std::uint64_t>(now)) ^
                                  mix(static_cast<std::uint64_t>(wall) << 1));
  return static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

}  // namespace eng
