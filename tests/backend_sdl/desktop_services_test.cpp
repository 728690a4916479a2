// The desktop services: photos go to the gallery folder, the device answers for a computer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/sdl/desktop_services.h"
#include "platform/backend/sdl/sdl_device.h"
#include "platform/backend/sdl/sdl_messages.h"
#include "platform/core/log.h"
#include "platform/render/png_codec.h"

namespace salon_test {
namespace {

TEST(DesktopServicesTest, SettingsAndPhotosGoWhereThePlacesSay) {
  // The process id keeps test runs at the same time apart, and the removal below clears what an
  // earlier run with the same id may have left.
  const auto root =
      std::filesystem::temp_directory_path() / ("salon_places_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  eng::ServicePlaces places;
  places.gameName = "paintshop";
  places.settingsFile = root / "config" / "paintshop" / "settings.txt";
  places.galleryRoot = root / "gallery";
  eng::ServiceSet services = eng::sdl::makeDesktopServices(places);

  const eng::Image photo = eng::Image::filled(4, 2, {10, 20, 30, 255});
  // Neither the gallery folder nor the album exists at this point, so saving has to create both.
  ASSERT_TRUE(services.gallery->save(photo, "Album", "photo1.png").ok());
  eng::Image back;
  ASSERT_TRUE(eng::readPngFile(root / "gallery" / "Album" / "photo1.png", back));
  // PNG is lossless, so the pixels must come back exactly.
  EXPECT_EQ(back.rgba, photo.rgba);

  services.settings->setInt("FirstTime", 1);
  // Read while the services are still alive: setInt must have put the file on disk by itself,
  // without waiting for a shutdown. Its first line begins with the game name from the places.
  std::ifstream file(places.settingsFile);
  std::string firstLine;
  std::getline(file, firstLine);
  EXPECT_EQ(firstLine, "paintshop settings 1");
  std::filesystem::remove_all(root);
}

TEST(DesktopServicesTest, DeviceGrantsPermissionsAndVibratesOnlyWhereItCan) {
  eng::sdl::SdlDevice device;
  // Granted before anything was requested, as a desktop has no such permission to ask for.
  EXPECT_TRUE(device.hasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
  device.requestPermission("android.permission.READ_EXTERNAL_STORAGE");
  EXPECT_FALSE(device.quitRequested());
  device.requestQuit();
  EXPECT_TRUE(device.quitRequested());
  // Without a rumble device the first vibration says so and later ones stay quiet.
  device.vibrate();
  device.vibrate();
  // Depends on the machine: two calls log one message without a haptic device and none with one.
  const int expected = SDL_NumHaptics() > 0 ? 0 : 1;
  EXPECT_EQ(eng::Log::count(eng::msg::NoVibrationDevice), expected);
  // Compared with the interface check, not with a fixed answer, so the test passes online and
  // offline.
  EXPECT_EQ(device.internetReachable(), eng::sdl::hasNonLoopbackInterfaceUp());
}

}  // namespace
}  // namespace salon_test
