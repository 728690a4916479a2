#pragma once
// A plain view of a paint canvas's pixel buffers, the one thing every pixel kernel works on.
//
// Layout: 4 bytes per pixel, red, green, blue, alpha; `height` rows of `width` pixels, row 0
// first: pixel (x, y) starts at byte 4 * (x + y * width), in the working buffer, the clear
// picture and the lock mask alike.
// The kernels never allocate and never write outside the buffers; they change only what their
// comment says and return how many pixels became transparent (alpha 0) minus how many stopped
// being transparent, so the canvas can keep its coverage count without rescanning.

#include <cstdint>

namespace canvas::kernels {

struct CanvasBuffers {
  int width = 0;
  int height = 0;
  std::uint8_t* pixels = nullptr;             // the working buffer the brushes paint
  const std::uint8_t* clearPixels = nullptr;  // the picture being revealed; null when there is none
  const std::uint8_t* lockMask = nullptr;  // first byte 1 = the image brush may paint; may be null
};

// What a brush writes into the alpha byte of the pixels it covers.
struct PaintAlpha {
  // true: the alpha of the clear picture at the same pixel (reveal). When the canvas has no clear
  // picture (null clearPixels), `value` is written instead.
  bool fromClear = false;
  std::uint8_t value = 0;
};

// An RGBA colour as the four bytes a pixel stores.
struct PixelColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

}  // namespace canvas::kernels
