#pragma once
// The menu component of the main menu and play scenes: Play, the exit popup on the back key, the
// plain settings popup, privacy and rate popups, quit. Sets and clears the game's pause flag.

#include <vector>

#include "platform/engine.h"
#include "shell/game_state.h"

class UiControl : public eng::Component {
 public:
  // The pause flag, `game_state::Gameplay_Pause` under the menu's name: set while a popup covers
  // play, false at launch, kept over scene changes.
  static inline bool& Gameplay_Pause = game_state::Gameplay_Pause;

  eng::GameObject* Setting_PopUp = nullptr;
  eng::GameObject* Exit_PopUp = nullptr;
  eng::GameObject* Rate_PopUp = nullptr;
  eng::GameObject* Privacy_Policy = nullptr;
  // This instance shows the privacy popup on the first launch.
  bool StartBtn_OffOn = false;
  // When clear, Cancel also closes the exit, privacy and rate popups.
  bool ItsMainMenu_OrGamePlay = false;
  // Made non-interactable when Play is pressed.
  std::vector<eng::UIButton*> Setting_Btn;
  // The Play button; its object's animator is switched off when pressed.
  eng::UIButton* Play_Btn = nullptr;

  // Bound to buttons in the scene.
  void PlayButton();
  void Setting_Button();
  void PrivacyPolicy();
  void RateUs();
  void RateUs_btn();
  void OkPrivacy();
  void Cancel_Button();
  void OnChkButton();
  void Quit_Game();

 protected:
  void onStart() override;
  void onFrame() override;
};
