#pragma once
// Whole-buffer resets and single-pixel writes of the paint canvas.

#include <cstddef>
#include <cstdint>

#include "canvas/kernels/canvas_buffers.h"

namespace canvas::kernels {

// Every whole pixel of the buffer becomes `color`.
void fillPixels(std::uint8_t* pixels, std::size_t byteLength, PixelColor color);

// Every whole pixel's alpha becomes 0; colour bytes are kept.
void zeroAlpha(std::uint8_t* pixels, std::size_t byteLength);

// Writes the four bytes of `color` into pixel (x, y); a position outside the canvas is ignored.
// Returns the change in transparent pixels.
std::int64_t writePixel(const CanvasBuffers& canvas, int x, int y, PixelColor color);

// Writes the four bytes of `color` at byte index `index` onwards, which need not start a pixel
// (an unaligned write may reach into the next row). Nothing is written unless all four bytes
// are inside the canvas. Returns the change in transparent pixels.
std::int64_t writeBytesAt(const CanvasBuffers& canvas, std::int64_t index, PixelColor color);

}  // namespace canvas::kernels
