// Fuzzes the PNG decoder: any bytes decode or are refused without a fault or a huge allocation
// (run with -malloc_limit_mb), and a decoded picture encodes and decodes to the same pixels.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/png_codec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::setEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::Image image;
  if (!eng::decodePng(data, size, image)) {
    if (!image.empty() || !image.rgba.empty()) std::abort();
    return 0;
  }
  if (image.rgba.size() != image.byteSize()) std::abort();
  // Large pictures only cost time: the round trip runs on small ones.
  if (image.byteSize() > (1u << 20)) return 0;
  std::vector<std::uint8_t> png;
  eng::Image again;
  if (!eng::encodePng(image, png) || !eng::decodePng(png.data(), png.size(), again) ||
      again.rgba != image.rgba)
    std::abort();
  return 0;
}
