/*
 * Builds the desktop's service set, with the settings first because advertising uses them.
 */
#include "platform/backend/sdl/desktop_services.h"

#include "platform/backend/sdl/sdl_device.h"

namespace eng::sdl {

ServiceSet makeDesktopServices(const ServicePlaces& places) {
  ServiceSet s;
  s.settings = std::make_unique<SettingsStore>(
      std::make_unique<FileSettingsStorage>(places.settingsFile), places.gameName);
  s.gallery = std::make_unique<FileGallery>(places.galleryRoot);
  // Dereferences the settings store, so it must come after the line that makes it.
  s.ads = std::make_unique<RecordingAdvertising>(*s.settings);
  s.device = std::make_unique<SdlDevice>();
  return s;
}

}  // namespace eng::sdl
