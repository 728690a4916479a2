#pragma once
// The first screen (scene 0): switches multi-touch off for the whole run, fills its bar and then
// opens the main menu directly.

#include "platform/engine.h"
#include "shell/scene_numbers.h"

class first_screen_controller : public eng::Component {
 public:
  static constexpr int kMainMenuScene = scene_numbers::kMainMenu;
  static constexpr float kStepPerFrame = 0.0055f;

  // Starts at the value set in the scene.
  eng::UIProgressBar* bar = nullptr;
  // Scene 2 has been requested.
  bool check_load_is_done = false;

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  float progress_ = 0;  // what the bar shows
};
