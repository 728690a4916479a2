#include "shell/UiControl.h"

#include "shell/LoadingScreen.h"
#include "shell/scene_numbers.h"
#include "shell/show_object.h"
#include "shell/sound_controller.h"

bool UiControl::Gameplay_Pause = false;

namespace {

const eng::StaticReset resetStatics([] { UiControl::Gameplay_Pause = false; });

constexpr int kButtonSound = 3;
constexpr int kPlaySound = 4;
constexpr int kHandSelectionScene = scene_numbers::kHandSelection;
constexpr float kPlayWaitSeconds = 1.0f;

}  // namespace

void UiControl::onStart() {
  eng::SettingsStore& settings = *engine().services().settings;
  if (!settings.has("music")) settings.setString("music", "on");
  if (!settings.has("sound")) settings.setString("sound", "on");
  // The first-launch privacy popup does not pause: only its OK button touches the pause flag.
  if (StartBtn_OffOn && !settings.has("FirstTime")) {
    showObject(Privacy_Policy, true);
    settings.setInt("FirstTime", 1);
  }
}

void UiControl::onFrame() {
  // Also over another open popup.
  if (engine().input().keyDown(eng::Key::Back)) {
    showObject(Exit_PopUp, true);
    Gameplay_Pause = true;
    engine().setTimeScale(0);
  }
}

void UiControl::PlayButton() {
  sound_controller::play(kPlaySound);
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
  LoadingScreen::stop_ads_at_play = true;
}

void UiControl::Setting_Button() {
  Gameplay_Pause = true;
  engine().setTimeScale(0);
  showObject(Setting_PopUp, true);
}

void UiControl::PrivacyPolicy() {
  sound_controller::play(kButtonSound);
  showObject(Privacy_Policy, true);
  engine().services().ads->hideBanner();
  Gameplay_Pause = true;
  engine().setTimeScale(0);
}

void UiControl::RateUs() {
  Gameplay_Pause = true;
  engine().setTimeScale(0);
  showObject(Rate_PopUp, true);
  sound_controller::play(kButtonSound);
}

void UiControl::RateUs_btn() {
  engine().services().ads->openStorePage();
  sound_controller::play(kButtonSound);
}

void UiControl::OkPrivacy() {
  showObject(Privacy_Policy, false);
  Gameplay_Pause = false;
  engine().setTimeScale(1);
  engine().services().ads->showBanner();
  sound_controller::play(kButtonSound);
}

void UiControl::Cancel_Button() {
  Gameplay_Pause = false;
  engine().setTimeScale(1);
  sound_controller::play(kButtonSound);
  if (!ItsMainMenu_OrGamePlay) {
    showObject(Exit_PopUp, false);
    showObject(Privacy_Policy, false);
    showObject(Rate_PopUp, false);
  }
  showObject(Setting_PopUp, false);
}

void UiControl::OnChkButton() {
  sound_controller::play(kButtonSound);
  LoadingScreen::loadThrough(engine(), kHandSelectionScene);
}

void UiControl::Quit_Game() {
  engine().services().device->requestQuit();
}
