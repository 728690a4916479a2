#pragma once
// Internal to the paint kernels: portable SIMD on whole RGBA pixels (one 32-bit lane per pixel)
// with the compiler's vector extensions, so the same source vectorises for x86 and WebAssembly.
// Each hot kernel is a template over its widest vector; on x86-64 it is instantiated once for
// AVX2 (8 pixels a vector) and once for the SSE2 baseline (4 pixels), chosen at run time
// (defining CANVAS_KERNELS_BASELINE_ONLY builds the baseline alone, to test it on any machine).

#include <cstdint>
#include <cstring>

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the paint kernels read a pixel's alpha as the top byte of a little-endian 32-bit lane"
#endif

#define CANVAS_INLINE inline __attribute__((always_inline))

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && \
    !defined(CANVAS_KERNELS_BASELINE_ONLY)
#define CANVAS_AVX2_PATH 1
#define CANVAS_TARGET_AVX2 __attribute__((target("avx2")))
#endif

// Vectors pass between always-inlined helpers of the kernel files only, never across an ABI
// boundary, so the compilers' note that 32-byte vector arguments changed ABI does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace canvas::kernels::detail {

using U32x8 = std::uint32_t __attribute__((vector_size(32)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));
using U32x2 = std::uint32_t __attribute__((vector_size(8)));
using I32x8 = std::int32_t __attribute__((vector_size(32)));
using I32x4 = std::int32_t __attribute__((vector_size(16)));
// The lane masks that comparing two pixel vectors gives: -1 where true, 0 where false.
template <class V>
using MaskOf = decltype(V{} == V{});

template <class V>
constexpr int kLanes = static_cast<int>(sizeof(V) / 4);

constexpr std::uint32_t kAlphaBits = 0xFF000000u;
constexpr std::uint32_t kColorBits = 0x00FFFFFFu;

#ifdef CANVAS_AVX2_PATH
inline bool cpuHasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}
#endif

template <class V>
CANVAS_INLINE V loadPixels(const std::uint8_t* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class V>
CANVAS_INLINE void storePixels(std::uint8_t* p, V v) {
  std::memcpy(p, &v, sizeof v);
}

template <class V>
CANVAS_INLINE V splat(std::uint32_t x) {
  return V{} + x;
}

CANVAS_INLINE std::uint32_t loadPixel(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

CANVAS_INLINE void storePixel(std::uint8_t* p, std::uint32_t v) {
  std::memcpy(p, &v, 4);
}

// 0, 1, 2, ... in lane order.
template <class V>
CANVAS_INLINE MaskOf<V> laneIndices() {
  static constexpr std::int32_t kIndices[] = {0, 1, 2, 3, 4, 5, 6, 7};
  static_assert(kLanes<V> <= 8);
  MaskOf<V> lanes;
  std::memcpy(&lanes, kIndices, sizeof lanes);
  return lanes;
}

// Sum of the lanes of an accumulator.
template <class M>
CANVAS_INLINE std::int64_t laneSum(M v) {
  std::int64_t s = 0;
  for (unsigned i = 0; i < sizeof v / 4; ++i) s += v[i];
  return s;
}

}  // namespace canvas::kernels::detail
