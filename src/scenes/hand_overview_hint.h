#pragma once
// The hand overview's hint bar follows the hand's progress: before any finger is done it says
// "Tap a finger to begin", with some done "Now tap another finger", with all five "All done!
// Take a photo". A finger counts as done once it was visited (Hand_working's visit flags).

#include <string>

#include "platform/engine.h"

namespace content {

class HandHint : public eng::Component {
 public:
  static constexpr const char* kFirst = "Tap a finger to begin";
  static constexpr const char* kAnother = "Now tap another finger";
  static constexpr const char* kAllDone = "All done! Take a photo";

  eng::UIText* text = nullptr;

  // The hint for the fingers visited so far.
  static std::string forProgress();

 protected:
  void onStart() override { show(); }
  void onFrame() override { show(); }

 private:
  void show();
};

}  // namespace content
