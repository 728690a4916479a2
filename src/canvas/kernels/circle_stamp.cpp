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
  const auto entries = static_cast<std::size_t>(6 * radius_ + kRowBlock);
  first_.assign(entries, kNoRowFirst);
  last_.assign(entries, kNoRowFirst - 1);
  for (int k = 0; k < 2 * radius_; ++k) {
    const std::int64_t ty = k - radius_;
    const std::int64_t v = rr - ty * ty;
    auto w = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (w * w > v) --w;
    while ((w + 1) * (w + 1) <= v) ++w;
    const auto at = static_cast<std::size_t>(2 * radius_ + k);
    first_[at] = static_cast<std::int32_t>(-w);
    last_[at] = static_cast<std::int32_t>(std::min<std::int64_t>(w, radius_ - 1));
  }
}

namespace {

// Whether a disc of radius r centred on (x, y) covers any of the canvas, and if so the canvas
// rows it covers, [rowBegin, rowEnd). A disc wholly off the canvas paints nothing; the others
// keep every sum of the kernels below in int range.
CANVAS_INLINE bool discRowsOnCanvas(const CanvasBuffers& canvas, int r, int x, int y, int& rowBegin,
                                    int& rowEnd) {
  const int width = canvas.width, height = canvas.height;
  if (r <= 0 || width <= 0 || height <= 0) return false;
  const std::int64_t cx = x, cy = y;
  if (cx + r <= 0 || cx - r >= width || cy + r <= 0 || cy - r >= height) return false;
  rowBegin = std::max(y - r, 0);
  rowEnd = std::min(y + r, height);
  return true;
}

// Calls run(row, firstColumn, count) for each row's run of the disc clipped to the canvas.
template <class Run>
CANVAS_INLINE void forEachRun(const CanvasBuffers& canvas, const CircleFootprint& brush, int x,
                              int y, Run&& run) {
  const int r = brush.radius(), width = canvas.width;
  int rowBegin = 0, rowEnd = 0;
  if (!discRowsOnCanvas(canvas, r, x, y, rowBegin, rowEnd)) return;
  for (int row = rowBegin; row < rowEnd; ++row) {
    const int k = row - y + r;
    const int first = std::max(x + brush.rowFirst(k), 0);
    const int last = std::min(x + brush.rowLast(k), width - 1);
    if (first <= last) run(row, first, last - first + 1);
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
        lastWindow_(static_cast<std::size_t>(canvas.width) *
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
// canvas, and the settled discs near enough to share pixels with it.
struct DiscRows {
  int x, y, rowBegin, rowEnd;
  SettledDiscs settled;
};

// Row bounds are worked out one vector of rows at a time: 32-bit lanes, one row each.
template <class V>
struct RowLanes;
template <>
struct RowLanes<U32x8> {
  using Int = I32x8;
};
template <>
struct RowLanes<U32x4> {
  using Int = I32x4;
};

// Lane by lane: where `pick` is set, a; elsewhere b. (Comparing vectors gives a lane mask whose
// type differs between compilers, hence its own parameter.)
template <class M, class I>
CANVAS_INLINE I laneSelect(M pick, I a, I b) {
  const I mask = reinterpret_cast<I>(pick);
  return (a & mask) | (b & ~mask);
}

template <class I>
CANVAS_INLINE I laneMin(I a, I b) {
  return laneSelect(a < b, a, b);
}

template <class I>
CANVAS_INLINE I laneMax(I a, I b) {
  return laneSelect(a > b, a, b);
}

// Paints the rows of a stamp, a vector of rows at a time: in each row only what lies left and
// right of the settled pixels of that row (the latest settled disc's row, joined with the older
// one's where the two meet). kClip: the disc reaches past the left or right edge, so its rows
// are clipped to the canvas's columns.
template <bool kClip, class V, class Painter>
CANVAS_INLINE void paintRows(Painter& painter, const CircleFootprint& brush, int width,
                             const DiscRows& d) {
  using Int = typename RowLanes<V>::Int;
  constexpr int kRows = kLanes<V>;
  static_assert(kRows <= CircleFootprint::kRowBlock);
  const int r = brush.radius();
  // A vector of rows from `row` on of a footprint table, for a disc centred on row `centreRow`
  // and column `centre`.
  const auto rowsOf = [r](const std::int32_t* table, int row, int centreRow, int centre)
      __attribute__((always_inline)) {
    Int rows;
    std::memcpy(&rows, table + (row - centreRow + r), sizeof rows);
    return rows + centre;
  };
  // A settled disc's rows, or empty rows where there is none.
  const auto settledRows = [&](int i, int row, Int& first, Int& last)
      __attribute__((always_inline)) {
    if (i < d.settled.count) {
      const SettledDisc& s = d.settled.disc[i];
      first = rowsOf(brush.rowFirsts(), row, s.y, s.x);
      last = rowsOf(brush.rowLasts(), row, s.y, s.x);
    } else {
      first = Int{} + (d.x + CircleFootprint::kNoRowFirst);
      last = first - 1;
    }
  };
  // Per row of a vector of rows: the first pixel and the length of the part left of the settled
  // run and of the part right of it (an empty part has a length of 0 or less), and the longer
  // of the two lengths.
  enum { kLeftFirst, kLeftCount, kRightFirst, kRightCount, kAnyCount, kBounds };
  Int bounds[kBounds];
  const auto rowPixels = static_cast<std::size_t>(width);
  std::size_t rowStart = static_cast<std::size_t>(d.rowBegin) * rowPixels;
  for (int row = d.rowBegin; row < d.rowEnd; row += kRows) {
    Int first = rowsOf(brush.rowFirsts(), row, d.y, d.x);
    Int last = rowsOf(brush.rowLasts(), row, d.y, d.x);
    if constexpr (kClip) {
      first = laneMax(first, Int{} + 0);
      last = laneMin(last, Int{} + (width - 1));
    }
    Int a1, b1, a2, b2;
    settledRows(0, row, a1, b1);
    settledRows(1, row, a2, b2);
    // The settled run of each row: both discs' rows joined where they overlap or touch, else the
    // latest one's (or the older one's where the latest has no such row).
    const Int has1 = a1 <= b1;
    const Int joined = has1 & (a2 <= b2) & (a2 <= b1 + 1) & (a1 <= b2 + 1);
    const Int settledFirst = laneSelect(joined, laneMin(a1, a2), laneSelect(has1, a1, a2));
    const Int settledLast = laneSelect(joined, laneMax(b1, b2), laneSelect(has1, b1, b2));
    // With no settled run, settledFirst lies right of the row (the left part is the whole row)
    // and so does settledLast (the right part is empty).
    const Int leftN = laneMin(last, settledFirst - 1) - first + 1;
    const Int rightBegin = laneMax(first, settledLast + 1);
    const Int rightN = last - rightBegin + 1;
    bounds[kLeftFirst] = first;
    bounds[kLeftCount] = leftN;
    bounds[kRightFirst] = rightBegin;
    bounds[kRightCount] = rightN;
    bounds[kAnyCount] = laneMax(leftN, rightN);
    const int rows = std::min(kRows, d.rowEnd - row);
    for (int i = 0; i < rows; ++i, rowStart += rowPixels) {
      if (bounds[kAnyCount][i] <= 0) continue;  // a row wholly settled
      if (bounds[kLeftCount][i] > 0) {
        painter.run(rowStart + static_cast<std::size_t>(bounds[kLeftFirst][i]),
                    bounds[kLeftCount][i]);
      }
      if (bounds[kRightCount][i] > 0) {
        painter.run(rowStart + static_cast<std::size_t>(bounds[kRightFirst][i]),
                    bounds[kRightCount][i]);
      }
    }
  }
}

template <class V, bool kReveal, bool kCount>
CANVAS_INLINE std::int64_t paintDisc(const CanvasBuffers& canvas, const CircleFootprint& brush,
                                     int x, int y, std::uint32_t alphaBits,
                                     const SettledDiscs& settled) {
  const int r = brush.radius(), width = canvas.width;
  DiscRows d{x, y, 0, 0, {}};
  if (!discRowsOnCanvas(canvas, r, x, y, d.rowBegin, d.rowEnd)) return 0;
  // Only discs that can share pixels with this one: their rows then lie inside the footprint
  // tables' reach.
  for (int i = 0; i < std::min(settled.count, SettledDiscs::kMax); ++i) {
    const SettledDisc& s = settled.disc[i];
    if (std::abs(std::int64_t{s.x} - x) < 2 * r && std::abs(std::int64_t{s.y} - y) < 2 * r) {
      d.settled.disc[d.settled.count++] = s;
    }
  }
  DiscPainter<V, kReveal, kCount> painter(canvas, alphaBits);
  if (x - r >= 0 && x + r <= width) {
    paintRows<false, V>(painter, brush, width, d);
  } else {
    paintRows<true, V>(painter, brush, width, d);
  }
  return kCount ? painter.delta() : 0;
}

// A canvas smaller than one vector, pixel by pixel.
std::int64_t paintTinyDisc(const CanvasBuffers& canvas, const CircleFootprint& brush, int x, int y,
                           bool reveal, std::uint32_t alphaBits, Count count) {
  std::int64_t delta = 0;
  forEachRun(canvas, brush, x, y, [&](int row, int first, int n) {
    const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(canvas.width) +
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
                                     const SettledDiscs& settled) {
  const bool reveal = alpha.fromClear && canvas.clearPixels != nullptr;
  const std::uint32_t alphaBits = static_cast<std::uint32_t>(alpha.value) << 24;
  if (static_cast<std::int64_t>(canvas.width) * canvas.height < kLanes<V>) {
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
                                          const SettledDiscs& settled) {
  return stampWith<U32x8>(canvas, brush, x, y, alpha, count, settled);
}
#endif

}  // namespace

std::int64_t stampCircle(const CanvasBuffers& canvas, const CircleFootprint& brush, int x, int y,
                         PaintAlpha alpha, Count count, const SettledDiscs& settled) {
#ifdef CANVAS_AVX2_PATH
  if (cpuHasAvx2()) return stampAvx2(canvas, brush, x, y, alpha, count, settled);
#endif
  return stampWith<U32x4>(canvas, brush, x, y, alpha, count, settled);
}

std::int64_t eraseCircle(const CanvasBuffers& canvas, const CircleFootprint& brush, int x, int y,
                         PixelColor fallback) {
  std::int64_t delta = 0;
  const auto rowBytes = static_cast<std::size_t>(canvas.width) * 4;
  std::uint32_t fill;
  const std::uint8_t fillBytes[4] = {fallback.r, fallback.g, fallback.b, fallback.a};
  std::memcpy(&fill, fillBytes, 4);
  forEachRun(canvas, brush, x, y, [&](int row, int first, int n) {
    const std::size_t offset =
        static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(first) * 4;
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
