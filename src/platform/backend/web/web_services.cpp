/*
 * Builds the browser's set of services and hands it to the caller.
 */
#include "platform/backend/web/web_services.h"

#include "platform/backend/web/browser_device.h"
#include "platform/backend/web/download_gallery.h"
#include "platform/backend/web/local_storage_settings.h"

namespace eng::web {

ServiceSet makeWebServices(const std::string& gameName) {
  ServiceSet s;
  s.settings = std::make_unique<SettingsStore>(std::make_unique<LocalStorageSettings>(), gameName);
  s.gallery = std::make_unique<DownloadGallery>();
  // Advertising is given a reference to the settings store, so the store must be made first.
  s.ads = std::make_unique<RecordingAdvertising>(*s.settings);
  // runWebGame() casts the device back to BrowserDevice, so this concrete type must stay.
  s.device = std::make_unique<BrowserDevice>();
  return s;
}

}  // namespace eng::web
