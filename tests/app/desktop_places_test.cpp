// Where the desktop game keeps the player's files: the folder rules and the overrides that tests
// and CI set.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/desktop_places.h"
#include "platform/services/service_test_support.h"

namespace {

using eng::testing::ScopedEnv;
using eng::testing::TempDir;

TEST(DesktopPlaces, SettingsFollowTheConfigFolderRules) {
  ScopedEnv home("HOME", "/home/player");
  ScopedEnv gallery("SALON_GALLERY_DIR", "/srv/shots");
  struct Case {
    std::optional<std::string> configHome;
    std::filesystem::path settingsFile;
  };
  // A relative XDG_CONFIG_HOME counts as unset, as the XDG base directory rules ask, so the second
  // and third cases both land under $HOME/.config.
  for (const Case& c : {Case{"/custom/config", "/custom/config/nailsalon/settings.txt"},
                        Case{"relative/config", "/home/player/.config/nailsalon/settings.txt"},
                        Case{std::nullopt, "/home/player/.config/nailsalon/settings.txt"}}) {
    ScopedEnv config("XDG_CONFIG_HOME", c.configHome);
    const eng::ServicePlaces places = app::desktopPlaces();
    EXPECT_EQ(places.gameName, "nailsalon");
    EXPECT_EQ(places.settingsFile, c.settingsFile) << c.configHome.value_or("(unset)");
  }
}

TEST(DesktopPlaces, PhotosGoToTheOverrideThenThePicturesFolder) {
  TempDir home;
  ScopedEnv homeVar("HOME", home.path().string());
  ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  {
    // The inner block ends this guard before the same variable is set again below, so the two
    // never overlap.
    ScopedEnv override("SALON_GALLERY_DIR", "/srv/shots");
    EXPECT_EQ(app::desktopPlaces().galleryRoot, "/srv/shots");
  }
  // An empty override counts as none. With no user-dirs.dirs in the fresh home yet, the answer is
  // plain Pictures.
  ScopedEnv unset("SALON_GALLERY_DIR", "");
  EXPECT_EQ(app::desktopPlaces().galleryRoot, home / "Pictures");

  std::filesystem::create_directories(home / ".config");
  // The temporary stream closes at the end of the statement, so the line is on disk before the
  // next call reads it. $HOME is written literally: desktopPlaces() has to expand it.
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(app::desktopPlaces().galleryRoot, home / "Bilder");
}

}  // namespace
