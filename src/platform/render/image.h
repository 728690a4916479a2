#pragma once
// A CPU picture in the engine's one pixel layout: 8-bit RGBA, 4 bytes per pixel, `width`
// pixels per row, row 0 is the BOTTOM row (texture coordinate v = 0), as a raw RGBA texture
// upload expects. Files on disk (PNG) are top row first; the codec flips on the way in and out.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color32&, const Color32&) = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, bottom row first

  bool empty() const { return width <= 0 || height <= 0; }
  std::size_t byteSize() const {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  }
  // Pixel access; (x, y) must be inside the picture (callers check).
  Color32 pixel(int x, int y) const {
    const std::uint8_t* p =
        &rgba[4 * (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width)];
    return Color32{p[0], p[1], p[2], p[3]};
  }
  void setPixel(int x, int y, Color32 c) {
    std::uint8_t* p =
        &rgba[4 * (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width)];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
  }
  static Image filled(int width, int height, Color32 c) {
    Image img;
    img.width = width;
    img.height = height;
    img.rgba.resize(img.byteSize());
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
      img.rgba[i] = c.r;
      img.rgba[i + 1] = c.g;
      img.rgba[i + 2] = c.b;
      img.rgba[i + 3] = c.a;
    }
    return img;
  }
};

// Copies `rows` rows of `rowBytes` bytes each from rows `srcStride` bytes apart into rows
// `dstStride` bytes apart; the bytes between rows (padding, or the rest of a wider picture) are
// left alone.
inline void copyRows(std::uint8_t* dst, std::size_t dstStride, const std::uint8_t* src,
                     std::size_t srcStride, std::size_t rowBytes, std::size_t rows) {
  for (std::size_t y = 0; y < rows; ++y)
    std::memcpy(dst + y * dstStride, src + y * srcStride, rowBytes);
}

}  // namespace eng
