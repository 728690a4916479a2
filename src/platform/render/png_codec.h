#pragma once
// PNG encode and decode for engine images. An Image keeps its bottom row first (row 0 is v = 0)
// while a PNG file stores its top row first, so every function here flips rows on the way in and
// out: the top row of the file is always the last row of the Image. Decoded images are RGBA8
// whatever the file's colour type (grey, RGB and palette files get their alpha set to 255).
// Failures are logged as errors and leave the output empty; nothing throws.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/render/image.h"

namespace eng {

// Largest picture decodePng accepts, so a tiny corrupt or hostile file cannot ask for gigabytes.
inline constexpr int kMaxPngSide = 16384;
inline constexpr std::int64_t kMaxPngPixels = std::int64_t{1} << 26;
// Largest PNG file readPngFile reads: far above the biggest picture the game ships (a few MB).
inline constexpr std::size_t kMaxPngFileBytes = std::size_t{128} << 20;

// Encodes `image` as an RGBA PNG into `out` (replacing its contents). Returns false, logs an
// error and leaves `out` empty when the image is empty or its pixel buffer does not match its
// size.
bool encodePng(const Image& image, std::vector<std::uint8_t>& out);

// Decodes the PNG held in `data[0, size)` into `out` as RGBA8, bottom row first. Returns false,
// logs an error and leaves `out` empty for data that is not a PNG, is truncated or corrupt (a
// chunk claiming more bytes than there are), or is larger than kMaxPngSide / kMaxPngPixels.
bool decodePng(const std::uint8_t* data, std::size_t size, Image& out);

// Encodes `image` and writes it to `file`, replacing any file there. Not atomic: callers that
// must never leave a half-written file (the gallery) write the encoded bytes themselves.
// Returns false and logs an error on failure.
bool writePngFile(const Image& image, const std::filesystem::path& file);

// Reads the pixel size of the PNG file `file` from its header, without decoding the picture; the
// chunk lengths are walked (not read) to see that the file can hold that many pixels. Returns
// false, logs an error and sets both to 0 when the file cannot be opened, does not start like a
// PNG, has chunks running past its end, pixel data too short for its size (a broken file claiming
// a huge picture), or is larger than kMaxPngSide / kMaxPngPixels / kMaxPngFileBytes.
bool readPngSize(const std::filesystem::path& file, int& width, int& height);

// Reads and decodes the PNG file `file` into `out`. Returns false, logs an error and leaves
// `out` empty when the file cannot be read, is larger than kMaxPngFileBytes or is not a valid PNG.
bool readPngFile(const std::filesystem::path& file, Image& out);

}  // namespace eng
