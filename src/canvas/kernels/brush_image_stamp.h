#pragma once
// The image brush: a stamp weighted by the alpha of a brush picture, which moves each covered
// pixel's alpha part of the way towards the paint alpha.

#include <cstdint>

#include "canvas/kernels/canvas_buffers.h"
#include "canvas/kernels/circle_stamp.h"

namespace canvas::kernels {

struct BrushImage {
  int width = 0;
  int height = 0;
  const std::uint8_t* bytes = nullptr;  // width * height * 4, the canvas layout; alpha is used
};

struct BrushCorner {
  int x = 0;
  int y = 0;
};

// Where a stamp centred near (px, py) puts the brush picture's pixel (0, 0): half the brush
// WIDTH back on both axes (also for a brush that is not square), then kept inside the canvas,
// the lowest corner row being 1, not 0. A brush wider or taller than the canvas can end up with a
// negative corner; the stamp clips it.
BrushCorner brushImageCorner(int canvasWidth, int canvasHeight, int brushWidth, int brushHeight,
                             int px, int py);

// The alpha a pixel gets from a brush pixel of alpha `brushAlpha` (0 leaves it alone):
// f = strength * brushAlpha * 0.01 and f * (target - current) + current, each in single
// precision, truncated toward zero and clamped to 0..255 (a NaN gives 0).
std::uint8_t brushImageAlpha(float strength, std::uint8_t brushAlpha, int target, int current);

// One image-brush stamp. Brush pixels of alpha 0 are skipped; with useLockArea only pixels whose
// lock-mask entry starts with 1 are painted (none when the canvas has no lock mask); pixels
// outside the canvas are skipped. Colour bytes never change. Returns the change in transparent
// pixels.
std::int64_t stampBrushImage(const CanvasBuffers& canvas, const BrushImage& brush, int px, int py,
                             PaintAlpha alpha, float strength, bool useLockArea);

}  // namespace canvas::kernels
