#pragma once
// Where page coordinates land on the game's canvas. The page lays the canvas out in CSS pixels
// (y down, origin at the canvas's top-left corner); the canvas holds round(CSS size × pixel
// ratio) pixels, the pixel ratio being the one the game draws at (PixelRatioPolicy), and the
// engine wants those pixels with the origin at the bottom-left and y up.

#include "platform/core/math.h"
#include "platform/render/ui_elements.h"

namespace eng::web {

struct CssRect {
  double left = 0, top = 0, width = 0, height = 0;  // CSS pixels from the canvas's top-left
};

struct CanvasGeometry {
  double cssWidth = 1, cssHeight = 1;
  int pixelWidth = 1, pixelHeight = 1;

  // The geometry of a canvas laid out at `cssWidth` × `cssHeight` drawn at `pixelRatio` canvas
  // pixels per CSS pixel: at least one pixel each way, whatever the page reports.
  static CanvasGeometry fromCss(double cssWidth, double cssHeight, double pixelRatio);

  // A point in CSS pixels from the canvas's top-left, as engine screen pixels.
  Vec2 toScreen(double cssX, double cssY) const;
  // An engine screen rectangle (pixels, origin bottom-left) in CSS pixels from the top-left.
  CssRect toCss(const Rect& screen) const;
  // Canvas pixels per CSS pixel.
  double pixelRatio() const { return pixelWidth / cssWidth; }
};

}  // namespace eng::web
