#pragma once
// Small integer helpers for brush settings and alpha ramps.

#include <cstdint>

class PaintTools {
 public:
  // brushSize when value < brushSize, otherwise max when value > max, otherwise value. The lower
  // bound is tested first, so with brushSize > max small values give brushSize, the rest max.
  static int ClampBrushInt(int value, int brushSize, int max);

  // Integer inverse interpolation of value between from and to, as a byte: 0 when from == to;
  // rising (from < to): 0 below from, 255 above to, else (value - from) / (to - from);
  // falling (from > to): 255 below to, 0 above from, else 255 - (value - to) / (from - to).
  // Integer division truncates, so inside the range the result is 0 or 1 (rising) and 255 or
  // 254 (falling).
  static std::uint8_t LerpByte(std::uint8_t from, int to, int value);
};
