#include "canvas/kernels/circle_stamp.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "canvas/kernels/pixel_vectors.h"
#include "canvas/kernels/transparent_count.h"

namespace canvas::kernels {

using namespace detail;

void CircleFootprint::setRadius(int radius) {
  radius_ = std::clamp(radius, 0, kMaxBrushRadius);
  const std::int64_t rr = static_cast<std::int64_t>(radius_) * radius_;
  for (int k = 0; k < 2 * radius_; ++k) {
    const std::int64_t ty = k - radius_;
    const std::int64_t v = rr - ty * ty;
    auto w = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (w * w > v) --w;
    while ((w + 1) * (w + 1) <= v) ++w;
    first_[static_cast<unsigned>(k)] = static_cast<std::int16_t>(-w);
    last_[static_cast<unsigned>(k)] =
        static_cast<std::int16_t>(std::min<std::int64_t>(w, radius_ - 1));
  }
}

namespace {

// Calls run(row, firstColumn, count) for each run of the disc clipped to the canvas, leaving
// out what lies inside the settled disc (which splits a row into at most two runs).
template <class Run>
CANVAS_INLINE void forEachRun(const CanvasBuffers& canvas, const CircleFootprint& brush, int x,
                              int y, const SettledDisc* settled, Run&& run) {
  const int r = brush.radius();
  const int width = canvas.width, height = canvas.height;
  if (r <= 0 || width <= 0 || height <= 0) return;
  // A disc wholly off the canvas paints nothing; the others keep all sums below in int range.
  const std::int64_t cx = x, cy = y;
  if (cx + r <= 0 || cx - r >= width || cy + r <= 0 || cy - r >= height) return;
  const bool skipping =
      settled != nullptr && std::abs(settled->x - cx) < 2 * r && std::abs(settled->y - cy) < 2 * r;
  const int sx = skipping ? settled->x : 0, sy = skipping ? settled->y : 0;
  const int rowBegin = std::max(y - r, 0), rowEnd = std::min(y + r, height);
  for (int row = rowBegin; row < rowEnd; ++row) {
    const int k = row - y + r;
    const int first = std::max(x + brush.rowFirst(k), 0);
    const int last = std::min(x + brush.rowLast(k), width - 1);
    if (first > last) continue;
    const int ks = row - sy + r;
    if (skipping && ks >= 0 && ks < 2 * r) {
      const int skipFirst = sx + brush.rowFirst(ks), skipLast = sx + brush.rowLast(ks);
      if (skipLast >= first && skipFirst <= last) {
        if (first < skipFirst) run(row, first, skipFirst - first);
        if (skipLast < last) run(row, skipLast + 1, last - skipLast);
        continue;
      }
    }
    run(row, first, last - first + 1);
  }
}

// Paints the runs of a stamp, V being the widest vector. kReveal: the alpha comes from the clear
// picture; otherwise it is the constant `alphaBits` (alpha << 24). The accumulators collect -1
// for each pixel that was transparent and +1 for each that is transparent afterwards.
template <class V, bool kReveal, bool kCount>
class RunPainter {
 public:
  explicit RunPainter(std::uint32_t alphaBits) : alphaBits_(alphaBits) {}

  CANVAS_INLINE void paint(std::uint8_t* p, const std::uint8_t* c, int n) {
    if constexpr (kCount && !kReveal) {
      if (alphaBits_ == 0) newlyClear_ += n;
    }
    if (n >= kLanes<V>) {
      paintVectors<V>(p, c, n, accWide_);
    } else if (kLanes<V> > 4 && n >= 4) {
      paintVectors<U32x4>(p, c, n, acc4_);
    } else if (n >= 2) {
      paintVectors<U32x2>(p, c, n, acc2_);
    } else if (n == 1) {
      const std::uint32_t old = loadPixel(p);
      const std::uint32_t alpha = kReveal ? loadPixel(c) & kAlphaBits : alphaBits_;
      storePixel(p, (old & kColorBits) | alpha);
      if constexpr (kCount) {
        single_ -= (old & kAlphaBits) == 0;
        if constexpr (kReveal) single_ += alpha == 0;
      }
    }
  }

  std::int64_t delta() const {
    return laneSum(accWide_) + laneSum(acc4_) + laneSum(acc2_) + single_ + newlyClear_;
  }

 private:
  // A run of n >= lanes pixels in whole vectors. The last vector ends at the run's end and may
  // overlap the ones before it. It is loaded first, so no load waits on an overlapping store; its
  // overlapping lanes get the same bytes again and are left out of the count.
  template <class W>
  CANVAS_INLINE void paintVectors(std::uint8_t* p, const std::uint8_t* c, int n, MaskOf<W>& acc) {
    constexpr int kW = kLanes<W>;
    const int last = n - kW;
    const W tailOld = loadPixels<W>(p + 4 * last);
    const W tailClear = kReveal ? loadPixels<W>(c + 4 * last) & kAlphaBits : W{};
    int i = 0;
    for (; i < last; i += kW) {
      const W clear = kReveal ? loadPixels<W>(c + 4 * i) & kAlphaBits : W{};
      chunk<W>(p + 4 * i, loadPixels<W>(p + 4 * i), clear, ~MaskOf<W>{}, acc);
    }
    chunk<W>(p + 4 * last, tailOld, tailClear, lanesFrom<W>(i - last), acc);
  }

  template <class W>
  CANVAS_INLINE void chunk(std::uint8_t* p, W old, W clear, MaskOf<W> counted,
                           MaskOf<W>& acc) const {
    const W alpha = kReveal ? clear : splat<W>(alphaBits_);
    storePixels(p, (old & kColorBits) | alpha);
    if constexpr (kCount) {
      acc += ((old & kAlphaBits) == 0) & counted;
      if constexpr (kReveal) acc -= (alpha == 0) & counted;
    }
  }

  std::uint32_t alphaBits_;
  MaskOf<V> accWide_{};
  MaskOf<U32x4> acc4_{};
  MaskOf<U32x2> acc2_{};
  std::int64_t single_ = 0;
  std::int64_t newlyClear_ = 0;
};

template <class V, bool kReveal, bool kCount>
CANVAS_INLINE std::int64_t paintDisc(const CanvasBuffers& canvas, const CircleFootprint& brush,
                                     int x, int y, std::uint32_t alphaBits,
                                     const SettledDisc* settled) {
  RunPainter<V, kReveal, kCount> painter(alphaBits);
  const auto width = static_cast<std::size_t>(canvas.width);
  forEachRun(
      canvas, brush, x, y, settled, [&](int row, int first, int n) __attribute__((always_inline)) {
        const std::size_t at =
            static_cast<std::size_t>(row) * width + static_cast<std::size_t>(first);
        painter.paint(canvas.pixels + 4 * at, kReveal ? canvas.clearPixels + 4 * at : nullptr, n);
      });
  return kCount ? painter.delta() : 0;
}

template <class V>
CANVAS_INLINE std::int64_t stampWith(const CanvasBuffers& canvas, const CircleFootprint& brush,
                                     int x, int y, PaintAlpha alpha, Count count,
                                     const SettledDisc* settled) {
  const bool reveal = alpha.fromClear && canvas.clearPixels != nullptr;
  const std::uint32_t alphaBits = static_cast<std::uint32_t>(alpha.value) << 24;
  if (count == Count::Kept) {
    return reveal ? paintDisc<V, true, true>(canvas, brush, x, y, alphaBits, settled)
                  : paintDisc<V, false, true>(canvas, brush, x, y, alphaBits, settled);
  }
  return reveal ? paintDisc<V, true, false>(canvas, brush, x, y, alphaBits, settled)
                : paintDisc<V, false, false>(canvas, brush, x, y, alphaBits, settled);
}

#ifdef CANVAS_AVX2_PATH
CANVAS_TARGET_AVX2 std::int64_t stampAvx2(const CanvasBuffers& canvas, const CircleFootprint& brush,
                                          int x, int y, PaintAlpha alpha, Count count,
                                          const SettledDisc* settled) {
  return stampWith<U32x8>(canvas, brush, x, y, alpha, count, settled);
}
#endif

}  // namespace

std::int64_t stampCircle(const CanvasBuffers& canvas, const CircleFootprint& brush, int x, int y,
                         PaintAlpha alpha, Count count, const SettledDisc* settled) {
#ifdef CANVAS_AVX2_PATH
  if (cpuHasAvx2()) return stampAvx2(canvas, brush, x, y, alpha, count, settled);
#endif
  return stampWith<U32x4>(canvas, brush, x, y, alpha, count, settled);
}

std::int64_t eraseCircle(const CanvasBuffers& canvas, const CircleFootprint& brush, int x, int y,
                         PixelColor fallback) {
  std::int64_t delta = 0;
  const auto stride = static_cast<std::size_t>(canvas.width) * 4;
  std::uint32_t fill;
  const std::uint8_t fillBytes[4] = {fallback.r, fallback.g, fallback.b, fallback.a};
  std::memcpy(&fill, fillBytes, 4);
  forEachRun(canvas, brush, x, y, nullptr, [&](int row, int first, int n) {
    const std::size_t offset =
        static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(first) * 4;
    std::uint8_t* p = canvas.pixels + offset;
    const auto bytes = static_cast<std::size_t>(n) * 4;
    delta -= countTransparent(p, bytes);
    if (canvas.clearPixels != nullptr) {
      std::memcpy(p, canvas.clearPixels + offset, bytes);
    } else {
      for (int i = 0; i < n; ++i) storePixel(p + 4 * i, fill);
    }
    delta += countTransparent(p, bytes);
  });
  return delta;
}

}  // namespace canvas::kernels
