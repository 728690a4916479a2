/*
 * Device calls without hardware: actions are counted, flagged or listed and then logged, while
 * permission answers come from a map that setPermissionGranted fills.
 */
#include "platform/core/log.h"
#include "platform/services/device.h"
#include "platform/services/services_messages.h"

namespace eng {

void HeadlessDevice::vibrate() {
  ++vibrations_;
  Log::info(msg::DeviceVibrate);
}

void HeadlessDevice::requestQuit() {
  quitRequested_ = true;
  Log::info(msg::DeviceQuitRequested);
}

bool HeadlessDevice::hasPermission(std::string_view name) const {
  const auto it = permissions_.find(name);
  // A name that was never set counts as granted; only an explicit false refuses it.
  return it == permissions_.end() || it->second;
}

void HeadlessDevice::requestPermission(std::string_view name) {
  // Only the request is noted; the stored answer stays as it was.
  permissionRequests_.emplace_back(name);
  Log::info(msg::DevicePermissionRequested, {name});
}

void HeadlessDevice::setPermissionGranted(std::string_view name, bool granted) {
  const auto it = permissions_.find(name);
  if (it == permissions_.end()) {
    permissions_.emplace(std::string(name), granted);
  } else {
    it->second = granted;
  }
}

}  // namespace eng
