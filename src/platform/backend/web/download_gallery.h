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
//
// The album the game shows ("My photos") is kept by the page itself: each saved PNG also goes
// into the page's IndexedDB database "nailsalon-album" (store "photos", keyed "<album>/<file>"),
// listed in localStorage under kAlbumKey (one "<order>\t<bytes>\t<album>/<file>" per line, so
// the list is there at once on a reload). The album holds at most kAlbumCapBytes of PNG data:
// a save that would go beyond it lets the oldest photos go first, and the notice says so.
// Pictures are read back and shrunk by the browser's own decoder, off the frame; a picture the
// database lost (storage cleared) leaves the list when the page finds it missing.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/gallery.h"

namespace eng::web {

inline constexpr const char* kGalleryKey = "nailsalon.gallery";
inline constexpr const char* kAlbumKey = "nailsalon.album";
inline constexpr std::uint64_t kAlbumCapBytes = std::uint64_t{40} << 20;

class DownloadGallery final : public Gallery {
 public:
  explicit DownloadGallery(std::string key = kGalleryKey, std::string albumKey = kAlbumKey);
  ~DownloadGallery() override;
  DownloadGallery(const DownloadGallery&) = delete;
  DownloadGallery& operator=(const DownloadGallery&) = delete;

  GalleryResult save(const Image& image, std::string_view album,
                     std::string_view fileName) override;
  bool exists(std::string_view album, std::string_view fileName) const override;
  std::vector<GalleryPicture> list(std::string_view album) const override;
  GalleryResult remove(std::string_view album, std::string_view fileName) override;
  void requestPicture(std::string_view album, std::string_view fileName, int maxWidth,
                      int maxHeight, std::uint64_t ticket) override;
  std::vector<LoadedPicture> takeLoaded() override;
  bool canShare() const override;
  bool share(std::string_view album, std::string_view fileName) override;
  // "Saved" where the share sheet opened, "Saved to downloads" where the photo was downloaded,
  // "Saved (oldest removed)" when the album let photos go to make room.
  std::string savedNotice() const override;

  // Called from the page's JavaScript (through the C functions of download_gallery.cpp).
  void pictureLoaded(LoadedPicture picture);
  void storeFailed(const std::string& entry, const std::string& reason);
  void keepOnly(const std::set<std::string, std::less<>>& present);

 private:
  struct Stored {
    std::string entry;  // "<album>/<file>"
    std::int64_t order = 0;
    std::uint64_t bytes = 0;
  };
  void remember(const std::string& entry);
  void writeAlbumIndex();
  void forget(const std::string& entry);
  std::string key_, albumKey_;
  std::set<std::string, std::less<>> offered_;
  std::vector<Stored> stored_;  // oldest first
  std::vector<LoadedPicture> loaded_;
  std::map<std::uint64_t, std::string> loading_;  // ticket -> file name
  // What the list held when the page was opened: only those can be found lost by the page's
  // check (a photo saved since may still be on its way into the database).
  std::set<std::string, std::less<>> listedAtStart_;
  bool storageWarned_ = false;
  bool albumWarned_ = false;
  bool droppedOnLastSave_ = false;
};

}  // namespace eng::web
