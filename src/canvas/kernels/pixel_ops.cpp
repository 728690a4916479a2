/*
 * Overwrites RGBA bytes in place, across a whole buffer or at one spot. Single writes end in
 * writeBytesAt, which checks bounds and returns how the transparent-pixel count moved; the
 * whole-buffer loops return nothing, so a running count must be renewed after them.
 */
#include "canvas/kernels/pixel_ops.h"

#include <cstring>

#include "canvas/kernels/pixel_vectors.h"

namespace canvas::kernels {

using namespace detail;

namespace {

std::uint32_t packed(PixelColor color) {
  const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
  std::uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

}  // namespace

void fillPixels(std::uint8_t* pixels, std::size_t byteLength, PixelColor color) {
  const std::uint32_t v = packed(color);
  // Rounds down: 10 bytes give 2 pixels, and bytes 8 and 9 stay untouched.
  const std::size_t n = byteLength / 4;
  for (std::size_t i = 0; i < n; ++i) storePixel(pixels + 4 * i, v);
}

void zeroAlpha(std::uint8_t* pixels, std::size_t byteLength) {
  const std::size_t n = byteLength / 4;
  for (std::size_t i = 0; i < n; ++i)
    storePixel(pixels + 4 * i, loadPixel(pixels + 4 * i) & kColorBits);
}

std::int64_t writePixel(const CanvasBuffers& canvas, int x, int y, PixelColor color) {
  // Checked per axis because x == width could otherwise pass as a valid index, that of the next
  // row's first pixel.
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return 0;
  const std::int64_t index = (static_cast<std::int64_t>(y) * canvas.width + x) * 4;
  return writeBytesAt(canvas, index, color);
}

std::int64_t writeBytesAt(const CanvasBuffers& canvas, std::int64_t index, PixelColor color) {
  const std::int64_t length = static_cast<std::int64_t>(canvas.width) * canvas.height * 4;
  if (canvas.width <= 0 || canvas.height <= 0 || index < 0 || index + 4 > length) return 0;
  const std::uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
  std::int64_t delta = 0;
  for (std::int64_t i = 0; i < 4; ++i) {
    // Compared before it is overwritten: alpha 255 to 0 adds 1, 0 to 255 subtracts 1.
    std::uint8_t& b = canvas.pixels[index + i];
    // Only a pixel's fourth byte is its alpha; an unaligned write can change it with any byte.
    if ((index + i) % 4 == 3) delta += (bytes[i] == 0) - (b == 0);
    b = bytes[i];
  }
  return delta;
}

}  // namespace canvas::kernels
