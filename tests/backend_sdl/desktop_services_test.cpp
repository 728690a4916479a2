// The desktop services: photos go to the gallery folder, the device answers for a computer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/backend/sdl/desktop_services.h"
#include "platform/backend/sdl/sdl_device.h"
#include "platform/backend/sdl/sdl_messages.h"
#include "platform/core/log.h"
#include "platform/render/png_codec.h"

namespace salon_test {
namespace {

TEST(DesktopServicesTest, GallerySavesPngFilesIntoTheConfiguredFolder) {
  const auto root =
      std::filesystem::temp_directory_path() / ("salon_gallery_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  ::setenv("SALON_GALLERY_DIR", root.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  eng::ServiceSet services = eng::sdl::makeDesktopServices();
  ::unsetenv("SALON_GALLERY_DIR");
  ::unsetenv("XDG_CONFIG_HOME");

  const eng::Image photo = eng::Image::filled(4, 2, {10, 20, 30, 255});
  ASSERT_TRUE(services.gallery->save(photo, "Album", "photo1.png").ok());
  eng::Image back;
  ASSERT_TRUE(eng::readPngFile(root / "Album" / "photo1.png", back));
  EXPECT_EQ(back.rgba, photo.rgba);
  std::filesystem::remove_all(root);
}

TEST(DesktopServicesTest, DeviceGrantsPermissionsAndVibratesOnlyWhereItCan) {
  eng::sdl::SdlDevice device;
  EXPECT_TRUE(device.hasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
  device.requestPermission("android.permission.READ_EXTERNAL_STORAGE");
  EXPECT_FALSE(device.quitRequested());
  device.requestQuit();
  EXPECT_TRUE(device.quitRequested());
  // Without a rumble device the first vibration says so and later ones stay quiet.
  device.vibrate();
  device.vibrate();
  const int expected = SDL_NumHaptics() > 0 ? 0 : 1;
  EXPECT_EQ(eng::Log::count(eng::msg::NoVibrationDevice), expected);
  EXPECT_EQ(device.internetReachable(), eng::sdl::hasNonLoopbackInterfaceUp());
}

}  // namespace
}  // namespace salon_test
