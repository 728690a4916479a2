/*
 * Keeps the wording of the services' log lines in one X-macro list, which is handed to
 * SALON_LOG_TABLE inside eng::msg. Callers such as SettingsStore then pass Log a name like
 * msg::SettingsNotSaved together with the values for its text.
 */
#pragma once
// Every line the services (settings, gallery, device, advertising, folders) write to the log.

#include "platform/core/log_message.h"

// Each entry pairs a name with its text, and callers give one value per {} in the order of the
// text. SettingsCorruptKeptAside, for one, gets the storage, the problem and the kept copy's place
// from SettingsStore::read, so changing the order here needs the same change there.
#define SALON_SERVICES_MESSAGES(X)                                                                 \
  X(SettingsUnreadable, "Settings in {} could not be read ({}); left as they are, using defaults") \
  X(SettingsCorruptKeptAside, "Settings in {} are corrupt ({}); kept aside as {}, using defaults") \
  X(SettingsCorruptNotKeptAside,                                                                   \
    "Settings in {} are corrupt ({}); could not be kept aside ({}), using defaults")               \
  X(SettingsNotSaved, "Settings could not be saved to {}: {}")                                     \
  X(SettingsLeftoversRemoved, "Removed {} unfinished settings files from {}")                      \
  X(GalleryNotSaved, "Gallery could not save {}: {}")                                              \
  X(GallerySaved, "Gallery saved {}")                                                              \
  X(GalleryRemoved, "Gallery removed {}")                                                          \
  X(GalleryLeftoversRemoved, "Removed {} unfinished photo files from {}")                          \
  X(AlbumUnreadable, "The album {} cannot be read: {}")                                            \
  X(AlbumCannotShow, "The album cannot show {}: {}")                                               \
  X(DeviceVibrate, "Device vibrate")                                                               \
  X(DeviceQuitRequested, "Device quit requested")                                                  \
  X(DevicePermissionRequested, "Device permission requested: {}")                                  \
  X(AdvertisingCall, "Advertising {}: {}")                                                         \
  X(HomeNotSet, "HOME is not set; using the current directory {}")

namespace eng::msg {
SALON_LOG_TABLE(kServicesMessages, SALON_SERVICES_MESSAGES)
}  // namespace eng::msg
