#include "platform/core/log.h"
#include "platform/services/gallery_checks.h"

namespace eng {

bool isValidGalleryName(std::string_view name) {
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
  Log::error("Gallery could not save " + path.string() + ": " + reason);
  return GalleryResult{status, std::move(reason), std::move(path)};
}

GalleryResult gallerySaved(std::filesystem::path path) {
  Log::info("Gallery saved " + path.string());
  return GalleryResult{GalleryStatus::Saved, {}, std::move(path)};
}

}  // namespace eng
