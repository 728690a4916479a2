#pragma once
// The animated settings popup of play scenes: open (pauses the clock, the listener and play),
// close, home (back to the main menu through the loading screen) and exit.

#include "platform/engine.h"
#include "shell/scene_numbers.h"

class SettingPopup : public eng::Component {
 public:
  static constexpr int kMainMenuScene = scene_numbers::kMainMenu;

  eng::GameObject* SettingPanelPopup = nullptr;
  eng::GameObject* Exit_PopUp = nullptr;
  eng::UIButton* stbtn = nullptr;  // opens the popup
  eng::UIButton* homebtn = nullptr;
  eng::UIButton* exitbtn = nullptr;  // closes the popup
  // Going home also clears the hand progress.
  bool special_exit = false;

  // Bound to buttons in the scene.
  void openpopuop();
  void closepopup();
  void home();
  void Exit_Btn();

 protected:
  void onCreate() override;

 private:
  void bounce(eng::UIButton* button, float peak, float seconds, bool unscaled);
  void resumePlay();
};
