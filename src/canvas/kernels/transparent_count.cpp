/*
 * Counts pixels with zero alpha and turns such a count into a signed percentage. One template
 * holds the counting loop; countTransparent picks its 8-pixel AVX2 form or the 4-pixel form at run
 * time, and both give the same count.
 */
#include "canvas/kernels/transparent_count.h"

#include <limits>

#include "canvas/kernels/pixel_vectors.h"

namespace canvas::kernels {

using namespace detail;

namespace {

template <class V>
CANVAS_INLINE std::int64_t countWith(const std::uint8_t* pixels, std::size_t byteLength) {
  constexpr std::size_t kW = kLanes<V>;
  const std::size_t n = byteLength / 4;
  // Four independent accumulators of -1 per transparent pixel; a lane sees at most n / (4 kW)
  // pixels, far below its range for any canvas that fits in memory.
  MaskOf<V> a0{}, a1{}, a2{}, a3{};
  std::size_t i = 0;
  // With 8 lanes, 45 pixels split into 32 here, 8 in the single-vector loop and 5 one by one.
  for (; i + 4 * kW <= n; i += 4 * kW) {
    const std::uint8_t* p = pixels + 4 * i;
    a0 += (loadPixels<V>(p) & kAlphaBits) == 0;
    a1 += (loadPixels<V>(p + 4 * kW) & kAlphaBits) == 0;
    a2 += (loadPixels<V>(p + 8 * kW) & kAlphaBits) == 0;
    a3 += (loadPixels<V>(p + 12 * kW) & kAlphaBits) == 0;
  }
  for (; i + kW <= n; i += kW) a0 += (loadPixels<V>(pixels + 4 * i) & kAlphaBits) == 0;
  std::int64_t transparent = -(laneSum(a0) + laneSum(a1) + laneSum(a2) + laneSum(a3));
  for (; i < n; ++i) transparent += pixels[4 * i + 3] == 0;
  return transparent;
}

#ifdef CANVAS_AVX2_PATH
// The always-inlined template body is compiled for AVX2 inside this function, so it may run only
// after cpuHasAvx2() has returned true.
CANVAS_TARGET_AVX2 std::int64_t countAvx2(const std::uint8_t* pixels, std::size_t byteLength) {
  return countWith<U32x8>(pixels, byteLength);
}
#endif

}  // namespace

std::int64_t countTransparent(const std::uint8_t* pixels, std::size_t byteLength) {
#ifdef CANVAS_AVX2_PATH
  if (cpuHasAvx2()) return countAvx2(pixels, byteLength);
#endif
  return countWith<U32x4>(pixels, byteLength);
}

float coveragePercent(std::int64_t transparent, std::size_t byteLength) {
  if (byteLength == 0) return std::numeric_limits<float>::quiet_NaN();
  const auto whole = static_cast<std::int64_t>(byteLength / 4);
  // For 100 pixels with 25 transparent this is 50 - 100 = -50, and -50 / 400 * 100 * 4 gives -50
  // percent.
  const auto balance = static_cast<float>(2 * transparent - whole);
  return balance / static_cast<float>(byteLength) * 100.0f * 4.0f;
}

}  // namespace canvas::kernels
