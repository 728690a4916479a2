#pragma once
// The services of the browser build: settings in localStorage, the download / share gallery,
// the recording advertising service (no ad network) and the browser device.

#include "platform/services/services.h"

namespace eng::web {

ServiceSet makeWebServices();

}  // namespace eng::web
