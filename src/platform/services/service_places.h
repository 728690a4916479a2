#pragma once
// Where the desktop services keep the player's files, and the game's name they write there. The
// game's main fills it in (from the user's folders and the overrides of its environment) and
// hands it to the services, so no service reads the environment or knows which game it serves.

#include <filesystem>
#include <string>

namespace eng {

struct ServicePlaces {
  std::string gameName;                // names the settings text's first line ("nailsalon")
  std::filesystem::path settingsFile;  // the settings text; its folder is made by the first save
  std::filesystem::path galleryRoot;   // the folder holding the photo albums, a folder each
};

}  // namespace eng
