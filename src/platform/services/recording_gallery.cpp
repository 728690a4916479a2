#include "platform/services/gallery_checks.h"

namespace eng {

GalleryResult RecordingGallery::save(const Image& image, std::string_view album,
                                     std::string_view fileName) {
  if (auto refused = refuseGallerySave(image, album, fileName)) return *refused;
  const std::filesystem::path path = std::filesystem::path(album) / fileName;
  if (exists(album, fileName)) return galleryFailure(GalleryStatus::Exists, "exists", path);
  if (failing_) return galleryFailure(GalleryStatus::WriteFailed, "set to fail", path);
  pictures_.push_back(Picture{std::string(album), std::string(fileName), image});
  return gallerySaved(path);
}

bool RecordingGallery::exists(std::string_view album, std::string_view fileName) const {
  for (const Picture& picture : pictures_) {
    if (picture.album == album && picture.fileName == fileName) return true;
  }
  return false;
}

}  // namespace eng
