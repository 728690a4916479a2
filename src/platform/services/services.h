#pragma once
// The set of services the engine owns and hands to the game's components: settings, gallery,
// advertising and device. Members are declared in dependency order (advertising reads the
// settings), so they are destroyed in the safe order too.

#include <memory>
#include <string>

#include "platform/services/advertising.h"
#include "platform/services/device.h"
#include "platform/services/gallery.h"
#include "platform/services/settings_store.h"

namespace eng {

struct ServiceSet {
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<Gallery> gallery;
  std::unique_ptr<Advertising> ads;
  std::unique_ptr<Device> device;
};

// Services for tests and the null backend: settings kept by `storage` (in memory when null;
// pass a FileSettingsStorage to test restarts), a RecordingGallery, a RecordingAdvertising
// reading consent from those settings and a HeadlessDevice. Tests reach the doubles with a
// static_cast to those types.
// The settings carry the game `gameName` (see SettingsStore); a headless run that keeps nothing
// (tests, the engine's own fallback, the content check) needs no real game's name.
inline constexpr const char* kHeadlessGameName = "headless";
ServiceSet makeHeadlessServices(std::unique_ptr<SettingsStorage> storage = nullptr,
                                std::string gameName = kHeadlessGameName);

}  // namespace eng
