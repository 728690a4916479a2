#pragma once
// The device as a browser page sees it: vibration through the browser where it has one,
// internet reachability from the browser's online state, no runtime permissions to ask for, and
// quitting as a request the page's loop reads: a page cannot close itself, so the loop takes the
// player back to the first screen.

#include "platform/services/device.h"

namespace eng::web {

class BrowserDevice final : public Device {
 public:
  void vibrate() override;
  void requestQuit() override { quitRequested_ = true; }
  bool quitRequested() const override { return quitRequested_; }
  bool internetReachable() const override;
  bool hasPermission(std::string_view) const override { return true; }
  void requestPermission(std::string_view name) override;

  // True once per quit request: the loop acts on it and the request is done.
  bool takeQuitRequest();

 private:
  bool quitRequested_ = false;
  bool vibrationMissingLogged_ = false;
};

}  // namespace eng::web
