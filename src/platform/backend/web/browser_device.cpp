/*
 * Passes vibration and the online check to the page bridge, and holds a quit request until the
 * page's loop takes it.
 */
#include "platform/backend/web/browser_device.h"

#include <string>

#include "platform/backend/web/page_bridge.h"
#include "platform/backend/web/web_messages.h"
#include "platform/core/log.h"

namespace eng::web {

namespace {
constexpr int kVibrationMs = 200;
}

void BrowserDevice::vibrate() {
  // The browser is asked on each call, but a refusal is logged just once.
  if (!page::vibrate(kVibrationMs) && !vibrationMissingLogged_) {
    vibrationMissingLogged_ = true;
    Log::info(msg::BrowserDoesNotVibrate);
  }
}

bool BrowserDevice::internetReachable() const {
  return page::online();
}

void BrowserDevice::requestPermission(std::string_view name) {
  Log::info(msg::BrowserPermissionNeedsNoRequest, {name});
}

// Reads and clears in one step, so several requests made before the loop looks count as one.
bool BrowserDevice::takeQuitRequest() {
  const bool asked = quitRequested_;
  quitRequested_ = false;
  return asked;
}

}  // namespace eng::web
