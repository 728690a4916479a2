#include <cstdlib>
#include <system_error>

#include "platform/render/png_codec.h"
#include "platform/services/atomic_file.h"
#include "platform/services/gallery_checks.h"
#include "platform/services/user_dirs.h"

namespace eng {

std::filesystem::path FileGallery::defaultRoot() {
  const char* configured = std::getenv("SALON_GALLERY_DIR");
  if (configured != nullptr && *configured != '\0') return std::filesystem::path(configured);
  return picturesDirectory();
}

GalleryResult FileGallery::save(const Image& image, std::string_view album,
                                std::string_view fileName) {
  if (auto refused = refuseGallerySave(image, album, fileName)) return *refused;
  const std::filesystem::path folder = root_ / album;
  const std::filesystem::path file = folder / fileName;
  if (exists(album, fileName)) return galleryFailure(GalleryStatus::Exists, "exists", file);

  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code || !std::filesystem::is_directory(folder, code)) {
    return galleryFailure(GalleryStatus::WriteFailed,
                          "cannot create the album folder " + folder.string() + ": " +
                              (code ? code.message() : "not a folder"),
                          file);
  }
  std::vector<std::uint8_t> png;
  if (!encodePng(image, png)) {
    return galleryFailure(GalleryStatus::InvalidImage, "the image could not be encoded", file);
  }
  const AtomicWriteResult written = writeFileAtomically(
      file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
      FileReplace::KeepExisting);
  switch (written.status) {
    case AtomicWriteStatus::Written:
      return gallerySaved(file);
    case AtomicWriteStatus::Exists:
      return galleryFailure(GalleryStatus::Exists, "exists", file);
    case AtomicWriteStatus::Failed:
      break;
  }
  return galleryFailure(GalleryStatus::WriteFailed, written.error, file);
}

bool FileGallery::exists(std::string_view album, std::string_view fileName) const {
  if (!isValidGalleryName(album) || !isValidGalleryName(fileName)) return false;
  std::error_code code;
  // Any entry takes the name, a dangling link included; an error (no access) answers "no".
  const std::filesystem::file_type type =
      std::filesystem::symlink_status(root_ / album / fileName, code).type();
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

}  // namespace eng
