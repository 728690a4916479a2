/*
 * Keeps saved pictures in a vector whose order stands for their age. Picture requests are answered
 * immediately into a second vector, which takeLoaded hands over and empties.
 */
#include "platform/services/gallery_checks.h"

namespace eng {

GalleryResult RecordingGallery::save(const Image& image, std::string_view album,
                                     std::string_view fileName) {
  // Checked before the failure switch, so invalid input and, below, a taken name report their own
  // status even while saves are set to fail.
  if (auto refused = refuseGallerySave(image, album, fileName)) return *refused;
  const std::filesystem::path path = std::filesystem::path(album) / fileName;
  if (exists(album, fileName)) return galleryFailure(GalleryStatus::Exists, "exists", path);
  if (failing_) return galleryFailure(GalleryStatus::WriteFailed, "set to fail", path);
  pictures_.push_back(Picture{std::string(album), std::string(fileName), image});
  return gallerySaved(path);
}

std::vector<GalleryPicture> RecordingGallery::list(std::string_view album) const {
  std::vector<GalleryPicture> out;
  // The test runs before the decrement, so the unsigned index goes from size - 1 down to 0 and an
  // empty vector is skipped.
  for (std::size_t i = pictures_.size(); i-- > 0;) {
    // The index serves as savedAt: a later save has a larger one, and a removal shifts indexes
    // without changing their order.
    if (pictures_[i].album == album)
      out.push_back({pictures_[i].fileName, static_cast<std::int64_t>(i)});
  }
  return out;
}

GalleryResult RecordingGallery::remove(std::string_view album, std::string_view fileName) {
  const std::filesystem::path path = std::filesystem::path(album) / fileName;
  for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
    if (it->album == album && it->fileName == fileName) {
      // Erasing invalidates the iterator, so the loop must end here; save refuses duplicates, so
      // no second match remains.
      pictures_.erase(it);
      return GalleryResult{GalleryStatus::Saved, {}, path};
    }
  }
  return galleryFailure(GalleryStatus::WriteFailed, "no such picture", path);
}

void RecordingGallery::requestPicture(std::string_view album, std::string_view fileName,
                                      int maxWidth, int maxHeight, std::uint64_t ticket) {
  LoadedPicture picture;
  picture.ticket = ticket;
  picture.fileName = std::string(fileName);
  // Starts as a failure and is cleared only when a match is found.
  picture.reason = "no such picture";
  for (const Picture& p : pictures_) {
    if (p.album == album && p.fileName == fileName) {
      // The shrunk copy is made now, so removing the picture before takeLoaded does not change the
      // answer.
      picture.image = shrinkToFit(p.image, maxWidth, maxHeight);
      picture.reason.clear();
    }
  }
  loaded_.push_back(std::move(picture));
}

std::vector<LoadedPicture> RecordingGallery::takeLoaded() {
  std::vector<LoadedPicture> out;
  // The swap leaves loaded_ empty, so each answer is delivered once.
  out.swap(loaded_);
  return reportUnreadable(std::move(out));
}

bool RecordingGallery::exists(std::string_view album, std::string_view fileName) const {
  for (const Picture& picture : pictures_) {
    if (picture.album == album && picture.fileName == fileName) return true;
  }
  return false;
}

}  // namespace eng
