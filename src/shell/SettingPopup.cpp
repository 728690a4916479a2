/*
 * Opens and closes the settings popup and leads home from it. Opening is delayed: openpopuop
 * queues the "delay" operation, which stops the clock, pauses the listener, shows the panel and
 * sets Gameplay_Pause; resumePlay undoes all four for both closepopup and home.
 */
#include "shell/SettingPopup.h"

#include "shell/LoadingScreen.h"
#include "shell/UiControl.h"
#include "shell/game_state.h"
#include "shell/scene_refs.h"
#include "shell/sound_controller.h"
#include "shell/sounds.h"

namespace {

constexpr float kOpenDelaySeconds = 0.2f;
constexpr float kHomeDelaySeconds = 0.2f;

void letButtonSoundThrough() {
  if (sound_controller::instance != nullptr) sound_controller::instance->letButtonSoundThrough();
}

}  // namespace

void SettingPopup::onCreate() {
  bindOperation("delay", [this] {
    engine().setTimeScale(0);
    letButtonSoundThrough();
    engine().listener().paused = true;
    scene_refs::show(SettingPanelPopup, true);
    UiControl::Gameplay_Pause = true;
  });
  bindOperation("loadscene", [this] { LoadingScreen::loadThrough(engine(), kMainMenuScene); });
}

// Grows the button to `peak` and back to 1; scale tweens keep z at 0.
void SettingPopup::bounce(eng::UIButton* button, float peak, float seconds, bool unscaled) {
  if (button == nullptr) return;
  // The completion callback keeps references to the transform and the tween system, so both must
  // outlive the first half.
  eng::Transform& t = button->transform();
  eng::TweenSystem& tweens = engine().tweens();
  tweens.scale(t, {peak, peak, 0}, seconds)
      .unscaled(unscaled)
      .onComplete([&tweens, &t, seconds, unscaled] {
        tweens.scale(t, {1, 1, 0}, seconds).unscaled(unscaled);
      });
}

void SettingPopup::openpopuop() {
  // Game time: the clock stops at 0.2 s, so the return half stands still until the popup closes.
  bounce(stbtn, 1.05f, 0.15f, false);
  // Disabled until closepopup, so a second press cannot queue another opening during the delay.
  if (stbtn != nullptr) stbtn->interactable = false;
  playSound(Sound::Button);
  callLater("delay", kOpenDelaySeconds);
}

void SettingPopup::resumePlay() {
  engine().setTimeScale(1);
  letButtonSoundThrough();
  engine().listener().paused = false;
  playSound(Sound::Button);
  UiControl::Gameplay_Pause = false;
  scene_refs::show(SettingPanelPopup, false);
}

void SettingPopup::closepopup() {
  // Unscaled, because the clock stands at 0 while the popup is open.
  bounce(exitbtn, 1.1f, 0.1f, true);
  if (stbtn != nullptr) stbtn->interactable = true;
  resumePlay();
}

void SettingPopup::home() {
  bounce(homebtn, 1.1f, 0.1f, true);
  if (special_exit) Nail_script_reset();
  // Play resumes before the load is queued: Gameplay_Pause is static and would otherwise stay set
  // in the next scene, and Select_Scene ignores touches while it is set.
  resumePlay();
  callLater("loadscene", kHomeDelaySeconds);
}

void SettingPopup::Exit_Btn() {
  scene_refs::show(Exit_PopUp, true);
  playSound(Sound::Button);
}
