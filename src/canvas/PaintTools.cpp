#include "canvas/PaintTools.h"

int PaintTools::ClampBrushInt(int value, int brushSize, int max) {
  if (value < brushSize) return brushSize;
  if (value > max) return max;
  return value;
}

std::uint8_t PaintTools::LerpByte(std::uint8_t from, int to, int value) {
  // 64-bit differences: extreme ints cannot overflow, and every in-range answer is unchanged.
  const std::int64_t f = from, t = to, v = value;
  if (f == t) return 0;
  if (f < t) {
    if (v < f) return 0;
    if (v > t) return 255;
    return static_cast<std::uint8_t>((v - f) / (t - f));
  }
  if (v < t) return 255;
  if (v > f) return 0;
  return static_cast<std::uint8_t>(255 - (v - t) / (f - t));
}
