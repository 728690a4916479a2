#pragma once
// The picture gallery: saves a photo as a PNG file into a named album under a file name. On the
// desktop an album is a folder in the user's pictures folder; the browser build offers a
// download instead; tests record the saves in memory.
//
// A save never replaces an existing picture and never writes outside its album: album and file
// names are single path components (no separators, no "..", no NUL, not empty). Every failure is
// logged as an error and reported in the result.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/image.h"

namespace eng {

enum class GalleryStatus {
  Saved,
  Exists,        // a picture with that name is already in the album
  InvalidName,   // the album or file name is not a plain, non-empty name
  InvalidImage,  // the image is empty or its pixels do not match its size
  WriteFailed,   // the album folder or the file could not be written
};

struct GalleryResult {
  GalleryStatus status = GalleryStatus::WriteFailed;
  std::string reason;  // "" when saved; "exists" when the name was taken; else why
  // The picture's file: <root>/<album>/<fileName> for FileGallery, <album>/<fileName> for
  // RecordingGallery and for names that were refused as invalid.
  std::filesystem::path path;

  // True when the picture was written.
  bool ok() const { return status == GalleryStatus::Saved; }
};

// One picture of an album, as a list gives it.
struct GalleryPicture {
  std::string fileName;
  std::int64_t savedAt = 0;  // when it was saved (or last changed); larger is newer
};

// A picture asked for with requestPicture, as it came back.
struct LoadedPicture {
  std::uint64_t ticket = 0;
  std::string fileName;
  Image image;         // empty when the picture could not be read
  std::string reason;  // why it could not be read; "" when it was
  bool ok() const { return !image.empty(); }
};

// The gallery service the game saves photos through, and the album the game shows them in.
class Gallery {
 public:
  virtual ~Gallery() = default;

  // Saves `image` (bottom row first, as every engine Image) as a PNG named `fileName` in
  // `album`, creating the album when needed. Fails without touching anything when the name is
  // taken or a name is invalid.
  virtual GalleryResult save(const Image& image, std::string_view album,
                             std::string_view fileName) = 0;

  // True when `album` holds a picture named `fileName`; false for invalid names.
  virtual bool exists(std::string_view album, std::string_view fileName) const = 0;

  // The pictures in `album`, newest first (files of the same age by name, the higher photo
  // number first). Every file counts, pictures or not: the album shows what it cannot read as
  // such. Nothing for an invalid or missing album.
  virtual std::vector<GalleryPicture> list(std::string_view album) const = 0;

  // Removes exactly the picture `fileName` of `album` and nothing else; Saved means removed.
  virtual GalleryResult remove(std::string_view album, std::string_view fileName) = 0;

  // Asks for the picture `fileName` of `album`, shrunk (aspect kept) to fit `maxWidth` x
  // `maxHeight` pixels. Reading and decoding happen off the frame where the platform can; the
  // answer, under `ticket`, comes from takeLoaded on a later call.
  virtual void requestPicture(std::string_view album, std::string_view fileName, int maxWidth,
                              int maxHeight, std::uint64_t ticket) = 0;
  // The pictures that arrived since the last call; each failure is logged here as a warning.
  virtual std::vector<LoadedPicture> takeLoaded() = 0;

  // True when the platform can hand a picture to another app (a share sheet).
  virtual bool canShare() const { return false; }
  // Offers the picture to the player's other apps (share sheet, else a download); false when
  // the platform cannot or the picture is not there.
  virtual bool share(std::string_view /*album*/, std::string_view /*fileName*/) { return false; }

  // What the game tells the player after a save went through, in words that say what happened
  // on this platform (short enough for one line of the saved notice).
  virtual std::string savedNotice() const { return "Saved to your album"; }
};

// `image` shrunk with a box filter to fit `maxWidth` x `maxHeight` (aspect kept, at least one
// pixel a side); a copy when it fits already.
Image shrinkToFit(const Image& image, int maxWidth, int maxHeight);

// Decodes the PNG in `bytes` and shrinks it to fit; safe to call off the main thread (it logs
// nothing). `reason` says why it failed.
LoadedPicture decodePictureToFit(const std::vector<std::uint8_t>& bytes, int maxWidth,
                                 int maxHeight);

// How many of an album's photos (sizes in bytes, oldest first) must go, oldest first, so that
// a new one of `newBytes` fits with them under `capBytes`: all of them when even alone it
// would not fit.
std::size_t photosToLetGo(const std::vector<std::uint64_t>& oldestFirst, std::uint64_t newBytes,
                          std::uint64_t capBytes);

// True when `name` can be used as an album or file name: not empty, not "." or "..", and free
// of '/', '\\', ".." and NUL, so it can never change which folder a picture goes to.
bool isValidGalleryName(std::string_view name);

// The desktop gallery: <root>/<album>/<fileName>, written atomically (a temporary file in the
// album folder, flushed, then linked to its name), so a crash or a full disk never leaves a
// partial picture.
class FileGallery final : public Gallery {
 public:
  // A gallery whose albums are folders in `root` (created when missing).
  explicit FileGallery(std::filesystem::path root);

  ~FileGallery() override;
  FileGallery(const FileGallery&) = delete;
  FileGallery& operator=(const FileGallery&) = delete;

  GalleryResult save(const Image& image, std::string_view album,
                     std::string_view fileName) override;
  bool exists(std::string_view album, std::string_view fileName) const override;
  std::vector<GalleryPicture> list(std::string_view album) const override;
  GalleryResult remove(std::string_view album, std::string_view fileName) override;
  // Reads and decodes on a worker thread of its own (started with the first request).
  void requestPicture(std::string_view album, std::string_view fileName, int maxWidth,
                      int maxHeight, std::uint64_t ticket) override;
  std::vector<LoadedPicture> takeLoaded() override;
  // Waits until every picture asked for has been read (for tests; the game polls takeLoaded).
  void finishLoads();

  // Largest file the album reads; a bigger one is shown as unreadable.
  static constexpr std::uintmax_t kMaxPictureBytes = std::uintmax_t{64} << 20;

  // The folder holding the album folders.
  const std::filesystem::path& root() const { return root_; }

 private:
  class Loader;
  std::filesystem::path root_;
  std::unique_ptr<Loader> loader_;
  std::set<std::string> sweptAlbums_;  // album folders whose stale temporaries are gone
};

// A gallery in memory for tests and headless runs: remembers every saved picture, keeps the
// same name rules and the same refusal to overwrite, and can be told to fail.
class RecordingGallery final : public Gallery {
 public:
  struct Picture {
    std::string album;
    std::string fileName;
    Image image;
  };

  GalleryResult save(const Image& image, std::string_view album,
                     std::string_view fileName) override;
  bool exists(std::string_view album, std::string_view fileName) const override;
  // Newest (last saved) first.
  std::vector<GalleryPicture> list(std::string_view album) const override;
  GalleryResult remove(std::string_view album, std::string_view fileName) override;
  // Answered at the next takeLoaded.
  void requestPicture(std::string_view album, std::string_view fileName, int maxWidth,
                      int maxHeight, std::uint64_t ticket) override;
  std::vector<LoadedPicture> takeLoaded() override;

  // While set, every save fails with WriteFailed (as for a full disk) and records nothing.
  void setFailing(bool failing) { failing_ = failing; }
  // The pictures saved so far, oldest first.
  const std::vector<Picture>& pictures() const { return pictures_; }

 private:
  std::vector<Picture> pictures_;
  std::vector<LoadedPicture> loaded_;
  bool failing_ = false;
};

}  // namespace eng
