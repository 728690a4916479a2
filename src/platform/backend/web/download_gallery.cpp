#include "platform/backend/web/download_gallery.h"

#include <vector>

#include "platform/backend/web/page_bridge.h"
#include "platform/core/log.h"
#include "platform/render/png_codec.h"
#include "platform/services/gallery_checks.h"

namespace eng::web {

namespace {
std::string entryFor(std::string_view album, std::string_view fileName) {
  return std::string(album) + "/" + std::string(fileName);
}
}  // namespace

DownloadGallery::DownloadGallery(std::string key) : key_(std::move(key)) {
  std::string text;
  if (page::storageGet(key_, text) != page::StorageStatus::Found) return;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) offered_.insert(text.substr(begin, end - begin));
    begin = end + 1;
  }
}

bool DownloadGallery::exists(std::string_view album, std::string_view fileName) const {
  if (!isValidGalleryName(album) || !isValidGalleryName(fileName)) return false;
  return offered_.count(entryFor(album, fileName)) != 0;
}

void DownloadGallery::remember(const std::string& entry) {
  offered_.insert(entry);
  std::string text;
  for (const std::string& e : offered_) text += e + "\n";
  std::string error;
  if (!page::storageSet(key_, text, error) && !storageWarned_) {
    storageWarned_ = true;
    Log::warning("Saved picture names are kept for this visit only: " + error);
  }
}

GalleryResult DownloadGallery::save(const Image& image, std::string_view album,
                                    std::string_view fileName) {
  if (auto refused = refuseGallerySave(image, album, fileName)) return *refused;
  const std::filesystem::path path = std::filesystem::path(album) / fileName;
  if (exists(album, fileName)) return galleryFailure(GalleryStatus::Exists, "exists", path);
  std::vector<std::uint8_t> png;
  if (!encodePng(image, png)) {
    return galleryFailure(GalleryStatus::InvalidImage, "the image could not be encoded", path);
  }
  page::offerPicture(png.data(), png.size(), fileName);
  remember(entryFor(album, fileName));
  return gallerySaved(path);
}

}  // namespace eng::web
