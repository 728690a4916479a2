#pragma once
// The desktop device: vibration through the first haptic device's rumble (a computer without
// one does nothing and says so once in the log), quit as a request the loop reads, internet
// reachability as "a network interface other than loopback is up and has an address", and
// every runtime permission granted (desktops have none to ask for).

#include <SDL.h>

#include <string_view>

#include "platform/services/device.h"

namespace eng::sdl {

class SdlDevice final : public Device {
 public:
  SdlDevice() = default;
  ~SdlDevice() override;
  void vibrate() override;
  void requestQuit() override { quitRequested_ = true; }
  bool quitRequested() const override { return quitRequested_; }
  bool internetReachable() const override;
  bool hasPermission(std::string_view) const override { return true; }
  void requestPermission(std::string_view name) override;

 private:
  bool openHaptic();
  SDL_Haptic* haptic_ = nullptr;
  bool hapticTried_ = false;
  bool quitRequested_ = false;
};

// True when an interface that is up, running and not loopback has an IPv4 or IPv6 address.
bool hasNonLoopbackInterfaceUp();

}  // namespace eng::sdl
