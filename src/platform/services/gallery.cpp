/*
 * Shared helpers for galleries: checks before a save, logged results, PNG decoding with
 * downscaling, an album size budget and the display order. A refused save passes through
 * galleryFailure, which logs and builds the result in one step. Decoding goes from signature to
 * header to pixels to shrinkToFit and puts a failure in the result's reason without logging it, so
 * reportUnreadable can log it once the pictures are collected.
 */
#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/png_codec.h"
#include "platform/services/gallery_checks.h"
#include "platform/services/services_messages.h"

namespace eng {

bool isValidGalleryName(std::string_view name) {
  // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
  // Two dots are refused anywhere, so "a..b" fails as well as "..".
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<GalleryResult> refuseGallerySave(const Image& image, std::string_view album,
                                               std::string_view fileName) {
  const std::string shownName = std::string(album) + "/" + std::string(fileName);
  if (!isValidGalleryName(album)) {
    return galleryFailure(GalleryStatus::InvalidName, "invalid album name", shownName);
  }
  if (!isValidGalleryName(fileName)) {
    return galleryFailure(GalleryStatus::InvalidName, "invalid file name", shownName);
  }
  if (image.empty() || image.rgba.size() != image.byteSize()) {
    return galleryFailure(GalleryStatus::InvalidImage, "the image is empty or malformed",
                          shownName);
  }
  return std::nullopt;
}

GalleryResult galleryFailure(GalleryStatus status, std::string reason, std::filesystem::path path) {
  // Logged first, because the return statement moves reason and path away.
  Log::error(msg::GalleryNotSaved, {path.string(), reason});
  return GalleryResult{status, std::move(reason), std::move(path)};
}

GalleryResult gallerySaved(std::filesystem::path path) {
  Log::info(msg::GallerySaved, {path.string()});
  return GalleryResult{GalleryStatus::Saved, {}, std::move(path)};
}

}  // namespace eng

namespace eng {

Image shrinkToFit(const Image& image, int maxWidth, int maxHeight) {
  if (image.empty() || maxWidth <= 0 || maxHeight <= 0) return image;
  if (image.width <= maxWidth && image.height <= maxHeight) return image;
  // The tighter side decides: 400x200 into 100x100 gives min(0.25, 0.5) = 0.25, so 100x50.
  const double scale = std::min(static_cast<double>(maxWidth) / image.width,
                                static_cast<double>(maxHeight) / image.height);
  // Truncation can bring a thin side to zero: 1000x2 into 100x100 scales by 0.1 to 100x0, which
  // becomes 100x1.
  const int w = std::max(1, static_cast<int>(image.width * scale));
  const int h = std::max(1, static_cast<int>(image.height * scale));
  Image out;
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // Each output pixel averages the source pixels its box covers.
  for (int y = 0; y < h; ++y) {
    // Each box starts where the previous one ended, so no source row is skipped: 5 rows into 2
    // give rows 0-1 and 2-4. The max keeps a box at least one row high, so n below cannot be zero.
    const int y0 = y * image.height / h, y1 = std::max(y0 + 1, (y + 1) * image.height / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * image.width / w, x1 = std::max(x0 + 1, (x + 1) * image.width / w);
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const std::uint8_t* row =
            image.rgba.data() + (static_cast<std::size_t>(sy) * image.width + x0) * 4;
        for (int sx = x0; sx < x1; ++sx, row += 4)
          for (int k = 0; k < 4; ++k) sum[k] += row[k];
      }
      const auto n = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
      std::uint8_t* px = out.rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
      // Adding n / 2 rounds to nearest: a sum of 7 over 4 pixels gives (7 + 2) / 4 = 2, not 1.
      for (int k = 0; k < 4; ++k) px[k] = static_cast<std::uint8_t>((sum[k] + n / 2) / n);
    }
  }
  return out;
}

LoadedPicture decodePictureToFit(const std::vector<std::uint8_t>& bytes, int maxWidth,
                                 int maxHeight) {
  // Only image and reason are set here; ticket and fileName keep their defaults.
  LoadedPicture out;
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // stb_image also reads other formats, so the signature limits it to PNG. The size test comes
  // first to keep std::equal inside a short buffer.
  if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) {
    out.reason = "not a PNG picture";
    return out;
  }
  // stb_image takes the length as an int, so a longer buffer is clamped, not wrapped to a negative
  // length.
  const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
  int w = 0, h = 0, channels = 0;
  if (stbi_info_from_memory(bytes.data(), size, &w, &h, &channels) == 0) {
    out.reason = "a damaged PNG picture";
    return out;
  }
  // The header alone gives these dimensions, so an oversized picture is turned down before its
  // pixels are decoded. The product is taken in 64 bits to avoid int overflow.
  if (w <= 0 || h <= 0 || w > kMaxPngSide || h > kMaxPngSide ||
      static_cast<std::int64_t>(w) * h > kMaxPngPixels) {
    out.reason = "a picture too large to show";
    return out;
  }
  // The last argument forces four channels whatever the file holds; the w * h * 4 copy below
  // relies on it.
  std::uint8_t* pixels = stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4);
  if (pixels == nullptr) {
    out.reason = "a damaged PNG picture";
    return out;
  }
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // The file's rows run top first; an engine Image runs bottom first.
  const std::size_t stride = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(h - 1 - y) * stride,
                pixels + static_cast<std::size_t>(y) * stride, stride);
  }
  stbi_image_free(pixels);
  out.image = shrinkToFit(image, maxWidth, maxHeight);
  return out;
}

std::size_t photosToLetGo(const std::vector<std::uint64_t>& oldestFirst, std::uint64_t newBytes,
                          std::uint64_t capBytes) {
  std::uint64_t kept = 0;
  for (std::uint64_t bytes : oldestFirst) kept += bytes;
  // Sizes 5, 3, 4 with 2 new bytes and a cap of 10: 12 + 2 is over, dropping 5 leaves 7 + 2 = 9,
  // so the answer is 1. Exactly reaching the cap is allowed.
  std::size_t go = 0;
  while (go < oldestFirst.size() && kept + newBytes > capBytes) kept -= oldestFirst[go++];
  return go;
}

std::vector<LoadedPicture> reportUnreadable(std::vector<LoadedPicture> loaded) {
  for (const LoadedPicture& p : loaded) {
    if (!p.ok()) Log::warning(msg::AlbumCannotShow, {p.fileName, p.reason});
  }
  return loaded;
}

namespace {
// The number in "Plumvale12.png" (the digits before the extension); -1 when there is none.
long long photoNumber(const std::string& name) {
  std::size_t end = name.rfind('.');
  if (end == std::string::npos) end = name.size();
  std::size_t begin = end;
  // At most the last 18 digits are taken, which always fit a long long; a longer run could make
  // std::stoll throw.
  while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1])) && end - begin < 18)
    --begin;
  return begin == end ? -1 : std::stoll(name.substr(begin, end - begin));
}
}  // namespace

void sortNewestFirst(std::vector<GalleryPicture>& pictures) {
  std::stable_sort(pictures.begin(), pictures.end(),
                   [](const GalleryPicture& a, const GalleryPicture& b) {
                     if (a.savedAt != b.savedAt) return a.savedAt > b.savedAt;
                     // Compared as numbers, 12 ranks above 9, which text order would reverse.
                     // Names without a number get -1 and follow the numbered ones.
                     const long long na = photoNumber(a.fileName), nb = photoNumber(b.fileName);
                     if (na != nb) return na > nb;
                     return a.fileName < b.fileName;
                   });
}

}  // namespace eng
