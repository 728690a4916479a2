#pragma once
// The browser's gallery: a page cannot write into the phone's photos, so a saved picture is
// offered to the player instead, through the share sheet where the browser can share files
// (from which the photos app saves it) or else as a download named as the picture's file (the
// album cannot be chosen from a page; it only keeps names apart).
//
// The pictures offered are remembered in localStorage under one key, one "<album>/<file>" per
// line, so a name is never offered twice, across reloads too, as on a device where the file
// would still be there. When the storage cannot be used the names are remembered for this visit
// only (logged once).

#include <set>
#include <string>

#include "platform/services/gallery.h"

namespace eng::web {

inline constexpr const char* kGalleryKey = "nailsalon.gallery";

class DownloadGallery final : public Gallery {
 public:
  explicit DownloadGallery(std::string key = kGalleryKey);

  GalleryResult save(const Image& image, std::string_view album,
                     std::string_view fileName) override;
  bool exists(std::string_view album, std::string_view fileName) const override;

 private:
  void remember(const std::string& entry);
  std::string key_;
  std::set<std::string, std::less<>> offered_;
  bool storageWarned_ = false;
};

}  // namespace eng::web
