#pragma once
// The walk that joins two stamp positions: a four-connected integer path from start to end that
// stamps on every (spacing + 1)-th point it visits, the start counting as the first.

#include <cmath>
#include <cstdint>
#include <limits>

namespace canvas::kernels {

// A float pixel coordinate truncated toward zero; NaN gives 0 and values beyond the int range
// saturate, so a wild position can never be undefined behaviour.
inline int truncateToInt(float v) {
  if (!(v == v)) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Exactly one coordinate moves per step, so a diagonal takes two steps per pixel. The start is
// stamped only when spacing is 0 (or less); the end only when it falls on the rhythm.
// stamp(x, y) is called in walk order.
template <class Stamp>
void walkLine(int startX, int startY, int endX, int endY, int spacing, Stamp&& stamp) {
  const std::int64_t dx = std::abs(static_cast<std::int64_t>(endX) - startX);
  const std::int64_t dy = std::abs(static_cast<std::int64_t>(endY) - startY);
  const int sx = endX > startX ? 1 : -1;
  const int sy = endY > startY ? 1 : -1;
  std::int64_t err = dx - dy;
  std::int64_t counter = 0;
  int x = startX, y = startY;
  for (;;) {
    if (++counter > spacing) {
      stamp(x, y);
      counter = 0;
    }
    if (x == endX && y == endY) return;
    const std::int64_t e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    } else if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace canvas::kernels
