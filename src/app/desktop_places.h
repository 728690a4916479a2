#pragma once
// Where the desktop game keeps the player's files, decided once in main and handed to the
// services (eng::ServicePlaces):
//   - the settings in <config home>/nailsalon/settings.txt (XDG_CONFIG_HOME when it is an
//     absolute path, else ~/.config), their first line naming the game "nailsalon";
//   - the photo albums in $SALON_GALLERY_DIR when it is set and not empty (tests and CI point it
//     at a scratch folder), else in the user's pictures folder (XDG_PICTURES_DIR of
//     user-dirs.dirs, else ~/Pictures).
// Stored files rely on these names: they stay as they are.

#include <cstdlib>
#include <filesystem>

#include "platform/services/service_places.h"
#include "platform/services/user_dirs.h"

namespace app {

inline constexpr const char* kGameName = "nailsalon";

// The settings file of the game under a configuration folder.
inline std::filesystem::path settingsFileUnder(const std::filesystem::path& configFolder) {
  return configFolder / kGameName / "settings.txt";
}

// The places above, read from the environment now.
inline eng::ServicePlaces desktopPlaces() {
  eng::ServicePlaces places;
  places.gameName = kGameName;
  places.settingsFile = settingsFileUnder(eng::configHome());
  const char* gallery = std::getenv("SALON_GALLERY_DIR");
  places.galleryRoot = gallery != nullptr && *gallery != '\0' ? std::filesystem::path(gallery)
                                                              : eng::picturesDirectory();
  return places;
}

}  // namespace app
