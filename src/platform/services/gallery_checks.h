#pragma once
// What every gallery checks before saving, and how it reports the outcome, so the desktop
// gallery and the recording one refuse the same inputs with the same log lines.

#include <optional>

#include "platform/services/gallery.h"

namespace eng {

// The failure for a save that must not go ahead (invalid album or file name, unusable image),
// already logged; nothing when the save may proceed.
std::optional<GalleryResult> refuseGallerySave(const Image& image, std::string_view album,
                                               std::string_view fileName);

// Logs a failed save of `path` and returns its result.
GalleryResult galleryFailure(GalleryStatus status, std::string reason, std::filesystem::path path);

// Logs a successful save of `path` and returns its result.
GalleryResult gallerySaved(std::filesystem::path path);

}  // namespace eng

namespace eng {

// Logs each picture of `loaded` that could not be read (one warning each) and returns them.
std::vector<LoadedPicture> reportUnreadable(std::vector<LoadedPicture> loaded);

// Orders pictures newest first: by savedAt, then the higher photo number in the name, then by
// name.
void sortNewestFirst(std::vector<GalleryPicture>& pictures);

}  // namespace eng
