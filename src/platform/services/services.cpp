#include "platform/services/services.h"

namespace eng {

ServiceSet makeHeadlessServices(std::unique_ptr<SettingsStorage> storage) {
  ServiceSet services;
  services.settings = std::make_unique<SettingsStore>(std::move(storage));
  services.gallery = std::make_unique<RecordingGallery>();
  services.ads = std::make_unique<RecordingAdvertising>(*services.settings);
  services.device = std::make_unique<HeadlessDevice>();
  return services;
}

}  // namespace eng
