#include "platform/render/png_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/render/render_messages.h"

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
  Log::error(msg::PngNotDecoded, {reason});
  return false;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 |
         std::uint32_t{p[3]};
}

// Walks the chunks from the signature to IEND before the decoder sees them: the decoder sizes
// its buffers by the lengths a file claims, so every length must fit within the data (and the
// PNG limit of 2^31 - 1). Empty IDAT chunks carry nothing, but the decoder copies from a null
// buffer when the first one is empty: `hasEmptyIdat` tells whether the data has any, so the caller
// can drop them. Returns the reason when the chunks are malformed, "" when they are sound.
std::string checkChunks(const std::uint8_t* data, std::size_t size, bool& hasEmptyIdat) {
  hasEmptyIdat = false;
  std::size_t at = sizeof(kPngSignature);
  bool first = true;
  for (;;) {
    if (size - at < 12) return "truncated";
    const std::uint32_t length = bigEndian32(data + at);
    if (length > 0x7fffffffu || length > size - at - 12) return "a chunk is longer than the file";
    const std::uint8_t* type = data + at + 4;
    if (first && (std::memcmp(type, "IHDR", 4) != 0 || length != 13))
      return "the first chunk is not a header";
    first = false;
    if (std::memcmp(type, "IDAT", 4) == 0 && length == 0) hasEmptyIdat = true;
    at += 12 + static_cast<std::size_t>(length);
    if (std::memcmp(type, "IEND", 4) == 0) return {};
  }
}

// A copy of the PNG without its empty IDAT chunks (and without anything after IEND).
std::vector<std::uint8_t> withoutEmptyIdats(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> out(data, data + sizeof(kPngSignature));
  out.reserve(size);
  std::size_t at = sizeof(kPngSignature);
  while (at + 12 <= size) {
    const std::size_t chunk = 12 + static_cast<std::size_t>(bigEndian32(data + at));
    const std::uint8_t* type = data + at + 4;
    if (std::memcmp(type, "IDAT", 4) != 0 || chunk != 12)
      out.insert(out.end(), data + at, data + at + chunk);
    at += chunk;
    if (std::memcmp(type, "IEND", 4) == 0) break;
  }
  return out;
}

}  // namespace

bool encodePng(const Image& image, std::vector<std::uint8_t>& out) {
  out.clear();
  if (image.empty() || image.rgba.size() != image.byteSize()) {
    Log::error(msg::PngImageMismatch);
    return false;
  }
  // stb takes the row stride as an int.
  if (image.width > INT_MAX / 4) {
    Log::error(msg::PngImageTooWide);
    return false;
  }
  // The encoder reads the rows bottom first itself, so no flipped copy of the picture is made.
  stbi_flip_vertically_on_write(1);
  const int written = stbi_write_png_to_func(appendBytes, &out, image.width, image.height, 4,
                                             image.rgba.data(), image.width * 4);
  stbi_flip_vertically_on_write(0);
  if (written == 0) {
    out.clear();
    Log::error(msg::PngEncoderFailed);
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
  bool hasEmptyIdat = false;
  if (const std::string bad = checkChunks(data, size, hasEmptyIdat); !bad.empty())
    return failDecode(out, bad);
  std::vector<std::uint8_t> cleaned;
  if (hasEmptyIdat) {
    cleaned = withoutEmptyIdats(data, size);
    data = cleaned.data();
    size = cleaned.size();
  }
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
    Log::error(msg::PngFileNotWritten, {file.string()});
    return false;
  }
  return true;
}

namespace {

// Bytes per row (with its filter byte) of a non-interlaced picture; 0 for an unknown colour type.
std::uint64_t rawRowBytes(std::uint32_t width, std::uint8_t bitDepth, std::uint8_t colourType) {
  int channels = 0;
  switch (colourType) {
    case 0:
    case 3:
      channels = 1;
      break;
    case 2:
      channels = 3;
      break;
    case 4:
      channels = 2;
      break;
    case 6:
      channels = 4;
      break;
    default:
      return 0;
  }
  return 1 + (std::uint64_t{width} * static_cast<std::uint64_t>(channels) * bitDepth + 7) / 8;
}

// Deflate never expands data more than 1032 times: a file whose pixel chunks are too short to
// hold its claimed size is broken, whatever its header says.
constexpr std::uint64_t kMaxDeflateRatio = 1032;
// Chunks walked at most; a real picture has a few hundred.
constexpr int kMaxChunks = 1 << 16;

// Seeks over the chunks of an open PNG from the first one after the header to IEND, adding up
// the IDAT lengths; false when a length runs past the end of the file or IEND never comes.
bool walkChunkLengths(std::ifstream& stream, std::uintmax_t fileSize, std::uint64_t& idatBytes) {
  idatBytes = 0;
  std::uintmax_t at = 8 + 12 + 13;
  for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
    std::uint8_t head[8] = {};
    stream.seekg(static_cast<std::streamoff>(at));
    if (!stream.read(reinterpret_cast<char*>(head), sizeof(head))) return false;
    const std::uint32_t length = bigEndian32(head);
    if (length > 0x7fffffffu || fileSize - at < 12 + std::uintmax_t{length}) return false;
    if (std::memcmp(head + 4, "IEND", 4) == 0) return true;
    if (std::memcmp(head + 4, "IDAT", 4) == 0) idatBytes += length;
    at += 12 + std::uintmax_t{length};
  }
  return false;
}

}  // namespace

bool readPngSize(const std::filesystem::path& file, int& width, int& height) {
  width = height = 0;
  std::error_code ec;
  const bool regular = std::filesystem::is_regular_file(file, ec);
  const std::uintmax_t fileSize = regular ? std::filesystem::file_size(file, ec) : 0;
  std::ifstream stream;
  if (regular && !ec) stream.open(file, std::ios::binary);
  if (!stream.is_open()) {
    Log::error(msg::PngFileNotOpened, {file.string()});
    return false;
  }
  // The signature, then the header chunk: length, "IHDR", width and height (big-endian), bit
  // depth and colour type.
  std::uint8_t head[26] = {};
  stream.read(reinterpret_cast<char*>(head), sizeof(head));
  const std::uint32_t w = bigEndian32(head + 16), h = bigEndian32(head + 20);
  std::uint64_t idatBytes = 0;
  const bool valid = stream.gcount() == sizeof(head) && fileSize <= kMaxPngFileBytes &&
                     std::memcmp(head, kPngSignature, sizeof(kPngSignature)) == 0 &&
                     bigEndian32(head + 8) == 13 && std::memcmp(head + 12, "IHDR", 4) == 0 &&
                     w != 0 && h != 0 && withinPngLimits(w, h) &&
                     walkChunkLengths(stream, fileSize, idatBytes) &&
                     (idatBytes + 1) * kMaxDeflateRatio >= h * rawRowBytes(w, head[24], head[25]);
  if (!valid) {
    Log::error(msg::PngFileInvalid, {file.string()});
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool readPngFile(const std::filesystem::path& file, Image& out) {
  // A regular file of a sane size only, checked before opening: opening a FIFO would block.
  std::error_code ec;
  const bool regular = std::filesystem::is_regular_file(file, ec);
  const std::uintmax_t claimed = regular ? std::filesystem::file_size(file, ec) : 0;
  if (regular && (ec || claimed > kMaxPngFileBytes)) {
    out = Image{};
    Log::error(msg::PngFileTooLarge, {file.string()});
    return false;
  }
  std::ifstream stream;
  if (regular) stream.open(file, std::ios::binary);
  if (!stream.is_open()) {
    out = Image{};
    Log::error(msg::PngFileNotOpened, {file.string()});
    return false;
  }
  // Sized by what is actually read (the file may grow meanwhile), capped as well.
  std::vector<std::uint8_t> bytes;
  char buffer[65536];
  while (stream.read(buffer, sizeof(buffer)) || stream.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + stream.gcount());
    if (bytes.size() > kMaxPngFileBytes) break;
  }
  if (stream.bad() || bytes.size() > kMaxPngFileBytes) {
    out = Image{};
    Log::error(msg::PngFileNotRead, {file.string()});
    return false;
  }
  if (!decodePng(bytes.data(), bytes.size(), out)) {
    Log::error(msg::PngFileInvalid, {file.string()});
    return false;
  }
  return true;
}

}  // namespace eng
