#include "canvas/kernels/brush_image_stamp.h"

#include <algorithm>
#include <cstddef>

namespace canvas::kernels {

BrushCorner brushImageCorner(int canvasWidth, int canvasHeight, int brushWidth, int brushHeight,
                             int px, int py) {
  // 64-bit so that no position can overflow; every in-range result is the same as in 32 bits.
  const std::int64_t half = brushWidth / 2;
  std::int64_t x = static_cast<std::int64_t>(px) - half;
  std::int64_t y = static_cast<std::int64_t>(py) - half;
  if (x < 0) {
    x = 0;
  } else if (x + brushWidth >= canvasWidth) {
    x = static_cast<std::int64_t>(canvasWidth) - brushWidth;
  }
  if (y < 1) {
    y = 1;
  } else if (y + brushHeight >= canvasHeight) {
    y = static_cast<std::int64_t>(canvasHeight) - brushHeight;
  }
  return {static_cast<int>(x), static_cast<int>(y)};
}

std::uint8_t brushImageAlpha(float strength, std::uint8_t brushAlpha, int target, int current) {
  const float f = strength * static_cast<float>(brushAlpha) * 0.01f;
  // Each step is rounded to single precision on its own. The double products and sums are exact,
  // so the casts give exactly the single-precision results, and no compiler can fuse the
  // multiply and the add into one rounding.
  const auto step = static_cast<float>(static_cast<double>(f) * (target - current));
  const auto value = static_cast<float>(static_cast<double>(step) + current);
  if (!(value > 0.0f)) return 0;
  if (value >= 255.0f) return 255;
  return static_cast<std::uint8_t>(static_cast<int>(value));
}

std::int64_t stampBrushImage(const CanvasBuffers& canvas, const BrushImage& brush, int px, int py,
                             PaintAlpha alpha, float strength, bool useLockArea) {
  if (brush.bytes == nullptr || brush.width <= 0 || brush.height <= 0) return 0;
  if (useLockArea && canvas.lockMask == nullptr) return 0;
  const BrushCorner corner =
      brushImageCorner(canvas.width, canvas.height, brush.width, brush.height, px, py);
  const bool reveal = alpha.fromClear && canvas.clearPixels != nullptr;
  // The brush rows and columns that land inside the canvas.
  const int rowBegin = std::max(0, -corner.y);
  const int rowEnd = std::min(brush.height, canvas.height - corner.y);
  const int colBegin = std::max(0, -corner.x);
  const int colEnd = std::min(brush.width, canvas.width - corner.x);
  std::int64_t delta = 0;
  for (int r = rowBegin; r < rowEnd; ++r) {
    const std::uint8_t* brushRow = brush.bytes + static_cast<std::size_t>(r) * brush.width * 4;
    const std::int64_t canvasRow =
        (static_cast<std::int64_t>(corner.y + r) * canvas.width + corner.x) * 4;
    const std::int64_t lockRow =
        (static_cast<std::int64_t>(corner.y + r) * canvas.width + corner.x) * 4;
    for (int c = colBegin; c < colEnd; ++c) {
      const std::uint8_t a = brushRow[4 * c + 3];
      if (a == 0) continue;
      const auto at = static_cast<std::size_t>(canvasRow + 4 * static_cast<std::int64_t>(c));
      if (useLockArea &&
          canvas.lockMask[static_cast<std::size_t>(lockRow + 4 * static_cast<std::int64_t>(c))] !=
              1) {
        continue;
      }
      const int target = reveal ? canvas.clearPixels[at + 3] : alpha.value;
      const std::uint8_t before = canvas.pixels[at + 3];
      const std::uint8_t after = brushImageAlpha(strength, a, target, before);
      canvas.pixels[at + 3] = after;
      delta += (after == 0) - (before == 0);
    }
  }
  return delta;
}

}  // namespace canvas::kernels
