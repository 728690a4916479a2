/*
 * Implements vibration, permission requests and the network check on SDL and the system's
 * interface list. The haptic device is opened on the first vibration and kept until the destructor
 * closes it.
 */
#include "platform/backend/sdl/sdl_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <string>

#include "platform/backend/sdl/sdl_messages.h"
#include "platform/core/log.h"

namespace eng::sdl {

SdlDevice::~SdlDevice() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (hapticTried_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlDevice::openHaptic() {
  // One attempt is made per object. A failure is remembered too, so later calls return false
  // without logging again.
  if (hapticTried_) return haptic_ != nullptr;
  hapticTried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
    haptic_ = SDL_HapticOpen(0);
    // Rumble must be initialised before it can be played; a device that cannot do it is closed and
    // treated as absent.
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
      SDL_HapticClose(haptic_);
      haptic_ = nullptr;
    }
  }
  if (!haptic_) Log::info(msg::NoVibrationDevice);
  return haptic_ != nullptr;
}

void SdlDevice::vibrate() {
  if (openHaptic()) SDL_HapticRumblePlay(haptic_, 0.6f, 200);
}

void SdlDevice::requestPermission(std::string_view name) {
  Log::info(msg::DesktopPermissionNeedsNoRequest, {name});
}

bool SdlDevice::internetReachable() const {
  return hasNonLoopbackInterfaceUp();
}

bool hasNonLoopbackInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
    // An interface can be listed without an address.
    if (!a->ifa_addr) continue;
    const int family = a->ifa_addr->sa_family;
    const unsigned flags = a->ifa_flags;
    // Up, running and not loopback must hold for the same entry; the loop ends at the first match.
    found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
            (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace eng::sdl
