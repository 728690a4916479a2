/*
 * Runs the menu popups and the scene changes that start from them. Opening a popup from a button
 * or the back key sets the shared pause flag and stops the clock with time scale 0; Cancel_Button
 * and OkPrivacy undo both, so a new popup handler has to keep the flag and the time scale in step.
 * PlayButton and OnChkButton leave for hand selection through the loading screen.
 */
#include "shell/UiControl.h"

#include "shell/LoadingScreen.h"
#include "shell/scene_numbers.h"
#include "shell/scene_refs.h"
#include "shell/sounds.h"

namespace {

constexpr int kHandSelectionScene = scene_numbers::kHandSelection;
constexpr float kPlayWaitSeconds = 1.0f;

}  // namespace

void UiControl::onStart() {
  eng::SettingsStore& settings = *engine().services().settings;
  // Existing values are kept. These keys are separate from music_on and sound_on, which
  // sound_controller reads.
  if (!settings.has("music")) settings.setString("music", "on");
  if (!settings.has("sound")) settings.setString("sound", "on");
  // The first-launch privacy popup does not pause: only its OK button touches the pause flag.
  if (StartBtn_OffOn && !settings.has("FirstTime")) {
    scene_refs::show(Privacy_Policy, true);
    // Recorded as the popup appears, not when OK is pressed, so a later start finds the key and
    // skips the popup.
    settings.setInt("FirstTime", 1);
  }
}

void UiControl::onFrame() {
  // Also over another open popup.
  if (engine().input().keyDown(eng::Key::Back)) {
    scene_refs::show(Exit_PopUp, true);
    Gameplay_Pause = true;
    engine().setTimeScale(0);
  }
}

void UiControl::PlayButton() {
  playSound(Sound::Play);
  // The load comes a second later, so these buttons are disabled to keep them from being pressed
  // during the wait.
  for (eng::UIButton* button : Setting_Btn) {
    if (button != nullptr) button->interactable = false;
  }
  if (Play_Btn != nullptr) {
    if (auto* animator = Play_Btn->gameObject().getComponent<eng::Animator>())
      animator->setEnabled(false);
  }
  startRoutine(kPlayWaitSeconds, [this] {
    LoadingScreen::stop_ads_at_play = true;
    LoadingScreen::loadThrough(engine(), kHandSelectionScene);
  });
  // Set at the press as well, because the routine above sets it after the wait.
  LoadingScreen::stop_ads_at_play = true;
}

void UiControl::Setting_Button() {
  Gameplay_Pause = true;
  engine().setTimeScale(0);
  scene_refs::show(Setting_PopUp, true);
}

void UiControl::PrivacyPolicy() {
  playSound(Sound::Button);
  scene_refs::show(Privacy_Policy, true);
  engine().services().ads->hideBanner();
  Gameplay_Pause = true;
  engine().setTimeScale(0);
}

void UiControl::RateUs() {
  Gameplay_Pause = true;
  engine().setTimeScale(0);
  scene_refs::show(Rate_PopUp, true);
  playSound(Sound::Button);
}

void UiControl::RateUs_btn() {
  engine().services().ads->openStorePage();
  playSound(Sound::Button);
}

void UiControl::OkPrivacy() {
  scene_refs::show(Privacy_Policy, false);
  Gameplay_Pause = false;
  engine().setTimeScale(1);
  engine().services().ads->showBanner();
  playSound(Sound::Button);
}

void UiControl::Cancel_Button() {
  Gameplay_Pause = false;
  engine().setTimeScale(1);
  playSound(Sound::Button);
  if (!ItsMainMenu_OrGamePlay) {
    scene_refs::show(Exit_PopUp, false);
    scene_refs::show(Privacy_Policy, false);
    scene_refs::show(Rate_PopUp, false);
  }
  scene_refs::show(Setting_PopUp, false);
}

void UiControl::OnChkButton() {
  playSound(Sound::Button);
  LoadingScreen::loadThrough(engine(), kHandSelectionScene);
}

void UiControl::Quit_Game() {
  engine().services().device->requestQuit();
}
