#pragma once
// The loading screen (scene 1): fills its bar for 182 frames, asks for an interstitial at half
// way (unless the pass follows the main menu's Play) and then loads the target scene.

#include "platform/engine.h"
#include "shell/scene_numbers.h"

class LoadingScreen : public eng::Component {
 public:
  static constexpr int kScene = scene_numbers::kLoading;
  static constexpr float kStepPerFrame = 0.0055f;
  // The target used when the requested one is not a scene of the game.
  static constexpr int kFallbackScene = scene_numbers::kMainMenu;

  // The scene loaded when the bar is full; written by whoever requests the loading screen.
  static int loadlevelindex;
  // The current or next pass requests no interstitial and shows the plain label.
  static bool stop_ads_at_play;
  // Whether internet was reachable when the loading screen last started.
  static bool check_which_is_loading;

  // Goes to `target` through the loading screen: requests scene 1, then writes the target.
  static void loadThrough(eng::Engine& engine, int target);

  eng::UIProgressBar* bar = nullptr;
  eng::GameObject* loadingtext = nullptr;     // plain label
  eng::GameObject* adsloadingtext = nullptr;  // shown while an advertisement is expected
  bool AdShown = false;

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  float progress_ = 0;  // what the bar shows
};
