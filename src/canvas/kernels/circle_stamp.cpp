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

// Paints the new pixels of a stamp in whole vectors of V. A run is painted vector by vector and
// ends in one window: a vector over the run's last pixels whose lanes past the run are stored
// back as they were loaded. A lane stored unchanged counts nothing, so counting needs no lane
// mask, and no branch picks a vector width by a run's length (which changes from row to row).
// At the end of the buffer a window moves back so that it never leaves the buffer; the canvas
// must hold at least one vector of pixels. kReveal: the alpha comes from the clear picture;
// otherwise it is the constant `alphaBits` (alpha << 24).
template <class V, bool kReveal, bool kCount>
class DiscPainter {
 public:
  DiscPainter(const CanvasBuffers& canvas, std::uint32_t alphaBits)
      : pixels_(canvas.pixels),
        clear_(canvas.clearPixels),
        lastWindow_(static_cast<std::size_t>(canvas.rowPixels()) *
                        static_cast<std::size_t>(canvas.height) -
                    kLanes<V>),
        alphaBits_(alphaBits) {}

  // Paints the n > 0 pixels from pixel index `at` on.
  CANVAS_INLINE void run(std::size_t at, int n) {
    const std::size_t end = at + static_cast<std::size_t>(n);
    for (; at + kLanes<V> <= end; at += kLanes<V>) {
      const V old = loadPixels<V>(pixels_ + 4 * at);
      store(at, old, (old & kColorBits) | alphaAt(at));
    }
    if (at == end) return;
    const MaskOf<V> lane = laneIndices<V>();
    const int rest = static_cast<int>(end - at);
    MaskOf<V> inRun = lane < rest;
    if (at > lastWindow_) {
      const int back = static_cast<int>(at - lastWindow_);
      inRun = (lane >= back) & (lane < back + rest);
      at = lastWindow_;
    }
    const V old = loadPixels<V>(pixels_ + 4 * at);
    const V written = reinterpret_cast<V>(inRun) & kAlphaBits;
    store(at, old, (old & ~written) | (alphaAt(at) & written));
  }

  std::int64_t delta() const { return laneSum(acc_); }

 private:
  CANVAS_INLINE V alphaAt(std::size_t at) const {
    if constexpr (kReveal) return loadPixels<V>(clear_ + 4 * at) & kAlphaBits;
    return splat<V>(alphaBits_);
  }

  // Stores `painted` over the pixels that held `old`; the count gains -1 for each pixel that was
  // transparent and +1 for each that is transparent now.
  CANVAS_INLINE void store(std::size_t at, V old, V painted) {
    storePixels(pixels_ + 4 * at, painted);
    if constexpr (kCount) acc_ += ((old & kAlphaBits) == 0) - ((painted & kAlphaBits) == 0);
  }

  std::uint8_t* pixels_;
  const std::uint8_t* clear_;
  std::size_t lastWindow_;  // the last pixel index a whole vector can start at
  std::uint32_t alphaBits_;
  MaskOf<V> acc_{};
};

// Where a stamp's rows lie: the disc centred on (x, y), its rows [rowBegin, rowEnd) inside the
// canvas, and among them [sharedBegin, sharedEnd), the rows it shares with the settled disc
// centred on (sx, sy).
struct DiscRows {
  int x, y, rowBegin, rowEnd, sharedBegin, sharedEnd, sx, sy;
};

// Paints the rows of a stamp; in the rows shared with the settled disc only what lies left and
// right of the settled disc's row. kClip: the disc reaches past the left or right edge, so its
// rows are clipped to the canvas's columns.
template <bool kClip, class Painter>
CANVAS_INLINE void paintRows(Painter& painter, const CircleFootprint& brush, int width,
                             std::size_t stride, const DiscRows& d) {
  const int r = brush.radius();
  const auto firstOf = [&](int k) __attribute__((always_inline)) {
    return kClip ? std::max(d.x + brush.rowFirst(k), 0) : d.x + brush.rowFirst(k);
  };
  const auto lastOf = [&](int k) __attribute__((always_inline)) {
    return kClip ? std::min(d.x + brush.rowLast(k), width - 1) : d.x + brush.rowLast(k);
  };
  int row = d.rowBegin;
  std::size_t rowStart = static_cast<std::size_t>(row) * stride;
  const auto paintWholeRowsUntil = [&](int end) __attribute__((always_inline)) {
    for (; row < end; ++row, rowStart += stride) {
      const int k = row - d.y + r;
      const int first = firstOf(k), last = lastOf(k);
      if (!kClip || first <= last) {
        painter.run(rowStart + static_cast<std::size_t>(first), last - first + 1);
      }
    }
  };
  paintWholeRowsUntil(d.sharedBegin);
  for (; row < d.sharedEnd; ++row, rowStart += stride) {
    const int k = row - d.y + r, ks = row - d.sy + r;
    const int first = firstOf(k), last = lastOf(k);
    const int leftEnd = std::min(last, d.sx + brush.rowFirst(ks) - 1);
    const int rightBegin = std::max(first, d.sx + brush.rowLast(ks) + 1);
    if (first <= leftEnd) {
      painter.run(rowStart + static_cast<std::size_t>(first), leftEnd - first + 1);
    }
    if (rightBegin <= last) {
      painter.run(rowStart + static_cast<std::size_t>(rightBegin), last - rightBegin + 1);
    }
  }
  paintWholeRowsUntil(d.rowEnd);
}

template <class V, bool kReveal, bool kCount>
CANVAS_INLINE std::int64_t paintDisc(const CanvasBuffers& canvas, const CircleFootprint& brush,
                                     int x, int y, std::uint32_t alphaBits,
                                     const SettledDisc* settled) {
  const int r = brush.radius();
  const int width = canvas.width, height = canvas.height;
  if (r <= 0 || width <= 0 || height <= 0) return 0;
  // A disc wholly off the canvas paints nothing; the others keep all sums below in int range.
  const std::int64_t cx = x, cy = y;
  if (cx + r <= 0 || cx - r >= width || cy + r <= 0 || cy - r >= height) return 0;
  DiscRows d{x, y, std::max(y - r, 0), std::min(y + r, height), 0, 0, 0, 0};
  d.sharedBegin = d.sharedEnd = d.rowEnd;
  if (settled != nullptr && std::abs(settled->x - cx) < 2 * r &&
      std::abs(settled->y - cy) < 2 * r) {
    d.sx = settled->x;
    d.sy = settled->y;
    d.sharedBegin = std::clamp(d.sy - r, d.rowBegin, d.rowEnd);
    d.sharedEnd = std::clamp(d.sy + r, d.sharedBegin, d.rowEnd);
  }
  DiscPainter<V, kReveal, kCount> painter(canvas, alphaBits);
  const auto stride = static_cast<std::size_t>(canvas.rowPixels());
  if (x - r >= 0 && x + r <= width) {
    paintRows<false>(painter, brush, width, stride, d);
  } else {
    paintRows<true>(painter, brush, width, stride, d);
  }
  return kCount ? painter.delta() : 0;
}

// A canvas smaller than one vector, pixel by pixel.
std::int64_t paintTinyDisc(const CanvasBuffers& canvas, const CircleFootprint& brush, int x, int y,
                           bool reveal, std::uint32_t alphaBits, Count count) {
  std::int64_t delta = 0;
  forEachRun(canvas, brush, x, y, nullptr, [&](int row, int first, int n) {
    const std::size_t at =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(canvas.rowPixels()) +
        static_cast<std::size_t>(first);
    for (std::size_t i = at; i < at + static_cast<std::size_t>(n); ++i) {
      const std::uint32_t old = loadPixel(canvas.pixels + 4 * i);
      const std::uint32_t alpha =
          reveal ? loadPixel(canvas.clearPixels + 4 * i) & kAlphaBits : alphaBits;
      storePixel(canvas.pixels + 4 * i, (old & kColorBits) | alpha);
      delta += (alpha == 0) - ((old & kAlphaBits) == 0);
    }
  });
  return count == Count::Kept ? delta : 0;
}

template <class V>
CANVAS_INLINE std::int64_t stampWith(const CanvasBuffers& canvas, const CircleFootprint& brush,
                                     int x, int y, PaintAlpha alpha, Count count,
                                     const SettledDisc* settled) {
  const bool reveal = alpha.fromClear && canvas.clearPixels != nullptr;
  const std::uint32_t alphaBits = static_cast<std::uint32_t>(alpha.value) << 24;
  if (static_cast<std::int64_t>(canvas.rowPixels()) * canvas.height < kLanes<V>) {
    return paintTinyDisc(canvas, brush, x, y, reveal, alphaBits, count);
  }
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
  const auto stride = static_cast<std::size_t>(canvas.rowPixels()) * 4;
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
