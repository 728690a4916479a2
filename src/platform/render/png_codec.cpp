#include "platform/render/png_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/log.h"

namespace eng {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Copies rows in reverse order: a top-row-first file picture into a bottom-row-first image.
void copyFlipped(const std::uint8_t* src, int width, int height, std::uint8_t* dst) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(dst + rowBytes * static_cast<std::size_t>(height - 1 - y),
                src + rowBytes * static_cast<std::size_t>(y), rowBytes);
  }
}

void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// Whether a picture of this size may be decoded at all.
bool withinPngLimits(std::int64_t width, std::int64_t height) {
  return width <= kMaxPngSide && height <= kMaxPngSide && width * height <= kMaxPngPixels;
}

bool failDecode(Image& out, const std::string& reason) {
  out = Image{};
  Log::error("PNG could not be decoded: " + reason);
  return false;
}

}  // namespace

bool encodePng(const Image& image, std::vector<std::uint8_t>& out) {
  out.clear();
  if (image.empty() || image.rgba.size() != image.byteSize()) {
    Log::error("PNG could not be encoded: the image is empty or its pixels do not match its size");
    return false;
  }
  // stb takes the row stride as an int.
  if (image.width > INT_MAX / 4) {
    Log::error("PNG could not be encoded: the image is too wide");
    return false;
  }
  // The encoder reads the rows bottom first itself, so no flipped copy of the picture is made.
  stbi_flip_vertically_on_write(1);
  const int written = stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4,
                                             image.rgba.data(), image.width * 4);
  stbi_flip_vertically_on_write(0);
  if (written == 0) {
    out.clear();
    Log::error("PNG could not be encoded: the encoder failed");
    return false;
  }
  return true;
}

bool decodePng(const std::uint8_t* data, std::size_t size, Image& out) {
  if (data == nullptr || size < sizeof(kPngSignature) ||
      std::memcmp(data, kPngSignature, sizeof(kPngSignature)) != 0) {
    return failDecode(out, "not a PNG");
  }
  if (size > static_cast<std::size_t>(INT_MAX)) return failDecode(out, "the data is too large");
  const int length = static_cast<int>(size);
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
    return failDecode(out, stbi_failure_reason());
  }
  if (!withinPngLimits(width, height)) {
    return failDecode(out, "the picture is too large (" + std::to_string(width) + " x " +
                               std::to_string(height) + ")");
  }
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (pixels == nullptr) return failDecode(out, stbi_failure_reason());
  out.width = width;
  out.height = height;
  out.rgba.resize(out.byteSize());
  copyFlipped(pixels, width, height, out.rgba.data());
  stbi_image_free(pixels);
  return true;
}

bool writePngFile(const Image& image, const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes;
  if (!encodePng(image, bytes)) return false;
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  stream.close();
  if (!stream) {
    Log::error("PNG file could not be written: " + file.string());
    return false;
  }
  return true;
}

bool readPngSize(const std::filesystem::path& file, int& width, int& height) {
  width = height = 0;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    Log::error("PNG file could not be opened: " + file.string());
    return false;
  }
  // The signature, then the header chunk: length, "IHDR", width and height (big-endian).
  std::uint8_t head[24] = {};
  stream.read(reinterpret_cast<char*>(head), sizeof(head));
  const auto bigEndian = [&](int at) {
    return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
           std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
  };
  const std::uint32_t w = bigEndian(16), h = bigEndian(20);
  if (stream.gcount() != sizeof(head) ||
      std::memcmp(head, kPngSignature, sizeof(kPngSignature)) != 0 ||
      std::memcmp(head + 12, "IHDR", 4) != 0 || w == 0 || h == 0 || !withinPngLimits(w, h)) {
    Log::error("PNG file is not a valid picture: " + file.string());
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool readPngFile(const std::filesystem::path& file, Image& out) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    out = Image{};
    Log::error("PNG file could not be opened: " + file.string());
    return false;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                        std::istreambuf_iterator<char>());
  if (stream.bad()) {
    out = Image{};
    Log::error("PNG file could not be read: " + file.string());
    return false;
  }
  if (!decodePng(bytes.data(), bytes.size(), out)) {
    Log::error("PNG file is not a valid picture: " + file.string());
    return false;
  }
  return true;
}

}  // namespace eng
