#pragma once
// "My photos": the album popup. It shows the photos the gallery holds in the game's album,
// newest first, a page of thumbnails at a time; a tap shows a photo large, from where it can be
// shared (where the platform can) or deleted after a confirmation.
//
// Thumbnails and the large photo are read through the gallery's requestPicture, off the frame
// where the platform can; each cell shows a loading cue until its picture arrives and a
// placeholder when the file cannot be read (the gallery logs why). The popup covers play: while
// it is open the pause flag is set and game time stands still (both restored on close).
//
// Scene bindings (operations by name): the album button -> "open"; the popup's close button ->
// "close"; the page arrows -> "previousPage" / "nextPage"; cell k -> showPhoto(k); the viewer's
// back -> "closePhoto", share -> "sharePhoto", delete -> "askDelete"; the confirmation's yes ->
// "confirmDelete", no -> "cancelDelete".

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"

class AlbumController : public eng::Component {
 public:
  static constexpr int kThumbnailWidth = 256, kThumbnailHeight = 165;
  static constexpr int kPhotoWidth = 1018, kPhotoHeight = 656;

  AlbumController();

  struct Cell {
    eng::UIButton* button = nullptr;  // its image shows the thumbnail
    eng::GameObject* loading = nullptr;
  };

  std::string album = "Saffrine";
  eng::GameObject* Popup = nullptr;
  std::vector<Cell> cells;  // one page, in reading order
  eng::UIText* pageText = nullptr;
  eng::UIButton* previousButton = nullptr;
  eng::UIButton* nextButton = nullptr;
  eng::GameObject* emptyText = nullptr;  // shown when the album holds nothing
  // The large photo.
  eng::GameObject* viewer = nullptr;
  eng::UIImage* viewerImage = nullptr;
  eng::GameObject* viewerLoading = nullptr;
  eng::UIButton* shareButton = nullptr;  // shown only where the platform can share
  eng::GameObject* confirm = nullptr;    // "Delete this photo?"
  eng::Sprite placeholder;               // for what cannot be read

  void open();
  void close();
  void previousPage();
  void nextPage();
  void showPhoto(int cell);
  void closePhoto();
  void sharePhoto();
  void askDelete();
  void confirmDelete();
  void cancelDelete();

  // What the album shows (for tests and the autoplay).
  const std::vector<eng::GalleryPicture>& photos() const { return photos_; }
  int page() const { return page_; }
  int pageCount() const;
  const std::string& shownPhoto() const { return shown_; }

 protected:
  void onCreate() override;
  void onFrame() override;

 private:
  enum class Target { Thumbnail, Large };
  struct Pending {
    std::string fileName;
    Target target;
  };
  void refresh();
  void showPage();
  void fillCell(std::size_t cell);
  void receive(eng::LoadedPicture picture);
  void request(const std::string& fileName, Target target);
  eng::Gallery& gallery() const;

  std::vector<eng::GalleryPicture> photos_;
  int page_ = 0;
  std::string shown_;  // the photo in the viewer; "" when the viewer is closed
  // Thumbnails by file name: a texture's sprite, or the placeholder once known unreadable.
  std::map<std::string, eng::Sprite> thumbnails_;
  std::map<std::uint64_t, Pending> pending_;
  std::uint64_t nextTicket_ = 1;
  bool wasPaused_ = false;
  float timeScaleBefore_ = 1;
  bool open_ = false;
};
