#pragma once
// The device services the game calls: vibration, quitting, internet reachability and runtime
// permissions (named by their platform strings, such as
// "android.permission.WRITE_EXTERNAL_STORAGE"). Desktop platforms that have no such
// permissions answer "granted".
//
// HeadlessDevice is the service for tests and runs without a device: it records what the game
// asked for and answers with values a test sets.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Device {
 public:
  virtual ~Device() = default;

  // Vibrates the device briefly; nothing happens where there is no vibration.
  virtual void vibrate() = 0;
  // Asks the application to quit. The engine's loop ends after the current frame; the call
  // itself returns.
  virtual void requestQuit() = 0;
  // True once requestQuit() was called; the engine's loop polls it.
  virtual bool quitRequested() const = 0;
  // True when the internet can be reached now (checked at each call).
  virtual bool internetReachable() const = 0;
  // True when the runtime permission `name` is granted.
  virtual bool hasPermission(std::string_view name) const = 0;
  // Asks the player for the runtime permission `name`. The answer arrives later: callers check
  // hasPermission() again on their next attempt.
  virtual void requestPermission(std::string_view name) = 0;
};

// A device that does nothing but remember: vibrations are counted, quit and permission
// requests recorded (and logged as information). Internet is reachable and every permission
// granted until a test says otherwise.
class HeadlessDevice final : public Device {
 public:
  void vibrate() override;
  void requestQuit() override;
  bool quitRequested() const override { return quitRequested_; }
  bool internetReachable() const override { return internetReachable_; }
  bool hasPermission(std::string_view name) const override;
  void requestPermission(std::string_view name) override;

  // How many times vibrate() was called.
  int vibrationCount() const { return vibrations_; }
  // Sets what internetReachable() answers from now on.
  void setInternetReachable(bool reachable) { internetReachable_ = reachable; }
  // Sets whether the permission `name` counts as granted; unnamed permissions stay granted.
  void setPermissionGranted(std::string_view name, bool granted);
  // The permissions requested so far, oldest first (a request does not grant anything).
  const std::vector<std::string>& permissionRequests() const { return permissionRequests_; }

 private:
  std::map<std::string, bool, std::less<>> permissions_;
  std::vector<std::string> permissionRequests_;
  int vibrations_ = 0;
  bool quitRequested_ = false;
  bool internetReachable_ = true;
};

}  // namespace eng
