#pragma once
// The picture gallery: saves a photo as a PNG file into a named album under a file name. On the
// desktop an album is a folder in the user's pictures folder; the browser build offers a
// download instead; tests record the saves in memory.
//
// A save never replaces an existing picture and never writes outside its album: album and file
// names are single path components (no separators, no "..", no NUL, not empty). Every failure is
// logged as an error and reported in the result.

#include <filesystem>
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

  /// True when the picture was written.
  bool ok() const { return status == GalleryStatus::Saved; }
};

/// The gallery service the game saves photos through.
class Gallery {
 public:
  virtual ~Gallery() = default;

  /// Saves `image` (bottom row first, as every engine Image) as a PNG named `fileName` in
  /// `album`, creating the album when needed. Fails without touching anything when the name is
  /// taken or a name is invalid.
  virtual GalleryResult save(const Image& image, std::string_view album,
                             std::string_view fileName) = 0;

  /// True when `album` holds a picture named `fileName`; false for invalid names.
  virtual bool exists(std::string_view album, std::string_view fileName) const = 0;

  /// What the game tells the player after a save went through, in words that say what happened
  /// on this platform (short enough for one line of the saved notice).
  virtual std::string savedNotice() const { return "Saved to your album"; }
};

/// True when `name` can be used as an album or file name: not empty, not "." or "..", and free
/// of '/', '\\', ".." and NUL, so it can never change which folder a picture goes to.
bool isValidGalleryName(std::string_view name);

/// The desktop gallery: <root>/<album>/<fileName>, written atomically (a temporary file in the
/// album folder, flushed, then linked to its name), so a crash or a full disk never leaves a
/// partial picture.
class FileGallery final : public Gallery {
 public:
  /// A gallery whose albums are folders in `root` (created when missing).
  explicit FileGallery(std::filesystem::path root) : root_(std::move(root)) {}

  /// The folder the game's albums go to: $SALON_GALLERY_DIR when set and not empty, else the
  /// user's pictures folder (XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures).
  static std::filesystem::path defaultRoot();

  GalleryResult save(const Image& image, std::string_view album,
                     std::string_view fileName) override;
  bool exists(std::string_view album, std::string_view fileName) const override;

  /// The folder holding the album folders.
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

/// A gallery in memory for tests and headless runs: remembers every saved picture, keeps the
/// same name rules and the same refusal to overwrite, and can be told to fail.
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

  /// While set, every save fails with WriteFailed (as for a full disk) and records nothing.
  void setFailing(bool failing) { failing_ = failing; }
  /// The pictures saved so far, oldest first.
  const std::vector<Picture>& pictures() const { return pictures_; }

 private:
  std::vector<Picture> pictures_;
  bool failing_ = false;
};

}  // namespace eng
