#pragma once
// The services of the browser build: settings in localStorage, the download / share gallery,
// the recording advertising service (no ad network) and the browser device.

#include <string>

#include "platform/services/services.h"

namespace eng::web {

// `gameName` names the stored settings text (see SettingsStore).
ServiceSet makeWebServices(const std::string& gameName);

}  // namespace eng::web
