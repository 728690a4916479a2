/*
 * Computes the canvas's pixel size from its CSS size, and converts points and rectangles between
 * CSS coordinates (y down) and screen pixels (y up).
 */
#include "platform/backend/web/canvas_geometry.h"

#include <algorithm>
#include <cmath>

namespace eng::web {

CanvasGeometry CanvasGeometry::fromCss(double cssWidth, double cssHeight, double pixelRatio) {
  // A page in the middle of a layout change can report zero or NaN sizes; keep the canvas usable.
  const auto usable = [](double v) { return std::isfinite(v) && v > 0 ? v : 1.0; };
  CanvasGeometry g;
  g.cssWidth = usable(cssWidth);
  g.cssHeight = usable(cssHeight);
  const double ratio = usable(pixelRatio);
  // A tiny canvas could round to 0, and toCss divides by these sizes.
  g.pixelWidth = std::max(1, static_cast<int>(std::lround(g.cssWidth * ratio)));
  g.pixelHeight = std::max(1, static_cast<int>(std::lround(g.cssHeight * ratio)));
  return g;
}

// Scales by the rounded pixel size rather than the ratio, so edges map exactly. On a 400 x 800
// canvas at ratio 2, (100, 200) becomes (200, 1200).
Vec2 CanvasGeometry::toScreen(double cssX, double cssY) const {
  const double sx = pixelWidth / cssWidth, sy = pixelHeight / cssHeight;
  return {static_cast<float>(cssX * sx), static_cast<float>(pixelHeight - cssY * sy)};
}

CssRect CanvasGeometry::toCss(const Rect& screen) const {
  const double sx = cssWidth / pixelWidth, sy = cssHeight / pixelHeight;
  CssRect r;
  r.left = screen.x * sx;
  // The rectangle's y is its bottom edge, so its upper edge, y + h, gives the CSS top.
  r.top = (pixelHeight - (screen.y + screen.h)) * sy;
  r.width = screen.w * sx;
  r.height = screen.h * sy;
  return r;
}

}  // namespace eng::web
