#pragma once
// Test pictures whose every pixel differs, so a flipped, mirrored or shifted picture shows.

#include <stb_image.h>

#include <cstdint>
#include <vector>

#include "platform/render/image.h"

namespace eng::testing {

// A 5 x 3 picture; pixel (x, y) encodes its own position, alpha varies (0 included).
inline Image patternImage(int width = 5, int height = 3) {
  Image image = Image::filled(width, height, {});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(
          x, y,
          Color32{static_cast<std::uint8_t>(x * 40 + 1), static_cast<std::uint8_t>(y * 80 + 2),
                  static_cast<std::uint8_t>(x * 7 + y * 31), static_cast<std::uint8_t>(x * 60)});
    }
  }
  return image;
}

// Decodes with stb directly (not through the engine codec, whose flips could cancel out):
// rows come top row first, as stored in the file.
struct RawPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // top row first
  Color32 pixel(int x, int rowFromTop) const {
    const std::uint8_t* p = &rgba[4 * (static_cast<std::size_t>(rowFromTop) * width + x)];
    return Color32{p[0], p[1], p[2], p[3]};
  }
};

inline RawPng decodeRaw(const std::vector<std::uint8_t>& bytes) {
  RawPng raw;
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &raw.width,
                                          &raw.height, &channels, 4);
  if (pixels != nullptr) {
    raw.rgba.assign(pixels, pixels + static_cast<std::size_t>(raw.width) * raw.height * 4);
    stbi_image_free(pixels);
  }
  return raw;
}

}  // namespace eng::testing
