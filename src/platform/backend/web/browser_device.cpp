#include "platform/backend/web/browser_device.h"

#include <string>

#include "platform/backend/web/page_bridge.h"
#include "platform/core/log.h"

namespace eng::web {

namespace {
constexpr int kVibrationMs = 200;
}

void BrowserDevice::vibrate() {
  if (!page::vibrate(kVibrationMs) && !vibrationMissingLogged_) {
    vibrationMissingLogged_ = true;
    Log::info("This browser does not vibrate; vibration does nothing here");
  }
}

bool BrowserDevice::internetReachable() const {
  return page::online();
}

void BrowserDevice::requestPermission(std::string_view name) {
  Log::info("Permission " + std::string(name) + " needs no request in the browser");
}

bool BrowserDevice::takeQuitRequest() {
  const bool asked = quitRequested_;
  quitRequested_ = false;
  return asked;
}

}  // namespace eng::web
