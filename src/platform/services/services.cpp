/*
 * Assembles a service set from recording and headless doubles around one settings store.
 */
#include "platform/services/services.h"

namespace eng {

namespace {

ServiceSet headlessServicesAround(std::unique_ptr<SettingsStore> settings) {
  ServiceSet services;
  services.settings = std::move(settings);
  services.gallery = std::make_unique<RecordingGallery>();
  // The reference must come from the member just filled, because the `settings` parameter is empty
  // after the move.
  services.ads = std::make_unique<RecordingAdvertising>(*services.settings);
  services.device = std::make_unique<HeadlessDevice>();
  return services;
}

}  // namespace

ServiceSet makeHeadlessServices(std::unique_ptr<SettingsStorage> storage, std::string gameName) {
  return headlessServicesAround(
      std::make_unique<SettingsStore>(std::move(storage), std::move(gameName)));
}

}  // namespace eng
