#pragma once
// The round brush: one stamp of the default brush, and the same disc restoring the picture.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/kernels/canvas_buffers.h"

namespace canvas::kernels {

constexpr int kMaxBrushRadius = 999;

// The cells a round brush of radius r covers around its centre: the offsets (tx, ty) with
// -r <= tx <= r - 1, -r <= ty <= r - 1 and tx * tx + ty * ty <= r * r. The square reaches -r
// but only r - 1 in the positive direction, and a cell exactly on the radius is covered. Row ty
// is the run from -w to min(w, r - 1), where w = floor(sqrt(r * r - ty * ty)).
class CircleFootprint {
 public:
  // Radius in pixels, clamped to 0..kMaxBrushRadius; radius 0 covers nothing.
  void setRadius(int radius);
  int radius() const { return radius_; }
  // The first and last tx of row ty, for k = ty + radius (0 <= k < 2 * radius).
  int rowFirst(int k) const { return first_[static_cast<std::size_t>(2 * radius_ + k)]; }
  int rowLast(int k) const { return last_[static_cast<std::size_t>(2 * radius_ + k)]; }
  // The same as arrays, to read kRowBlock entries at a time from any k in
  // [-2 * radius, 4 * radius): outside [0, 2 * radius) a row is empty, with a first of
  // kNoRowFirst and a last one less, which lie to the right of any pixel a stamp can reach.
  static constexpr int kRowBlock = 8;
  static constexpr std::int32_t kNoRowFirst = 16000;
  const std::int32_t* rowFirsts() const { return first_.data() + 2 * radius_; }
  const std::int32_t* rowLasts() const { return last_.data() + 2 * radius_; }

 private:
  int radius_ = 0;
  // Entry 2 * radius + k is row k; sized by setRadius (the only allocation).
  std::vector<std::int32_t> first_ = std::vector<std::int32_t>(kRowBlock, kNoRowFirst);
  std::vector<std::int32_t> last_ = std::vector<std::int32_t>(kRowBlock, kNoRowFirst - 1);
};

// Whether a stamp keeps the canvas's transparent-pixel count up to date.
enum class Count { Kept, Skipped };

// The centre of a disc of the same brush whose pixels (inside the canvas) all hold what the next
// stamp would write there, typically a stamp just before it in a stroke.
struct SettledDisc {
  int x = 0;
  int y = 0;
};

// Up to two settled discs, the latest first: a stroke's press stamp and the line stamps after it
// overlap the last two stamps far more than the last one alone.
struct SettledDiscs {
  static constexpr int kMax = 2;
  SettledDisc disc[kMax];
  int count = 0;
};

// One round stamp centred on pixel (x, y): every covered pixel inside the canvas gets the alpha
// `alpha` names; colour bytes never change. Pixels inside the settled discs are skipped, which
// leaves the same bytes, since they already hold them. Returns the change in transparent pixels
// (0 with Count::Skipped).
std::int64_t stampCircle(const CanvasBuffers& canvas, const CircleFootprint& brush, int x, int y,
                         PaintAlpha alpha, Count count = Count::Kept,
                         const SettledDiscs& settled = {});

// The same disc restores all four bytes of every covered pixel from the clear picture, or writes
// `fallback` where the canvas has none. Returns the change in transparent pixels.
std::int64_t eraseCircle(const CanvasBuffers& canvas, const CircleFootprint& brush, int x, int y,
                         PixelColor fallback);

}  // namespace canvas::kernels
