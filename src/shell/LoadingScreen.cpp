/*
 * Runs one pass between two scenes, driven by statics that outlive them: loadThrough leaves the
 * target in loadlevelindex, onStart resets the bar and picks the label, and onFrame advances the
 * bar, requests the advertisements once and finally loads the target. stop_ads_at_play covers a
 * single pass, because it is cleared when the bar is full.
 */
#include "shell/LoadingScreen.h"

#include <algorithm>
#include <string>

#include "shell/scene_refs.h"
#include "shell/shell_messages.h"

int LoadingScreen::loadlevelindex = 0;
bool LoadingScreen::stop_ads_at_play = false;
bool LoadingScreen::check_which_is_loading = false;

namespace {

const eng::StaticReset resetStatics([] {
  LoadingScreen::loadlevelindex = 0;
  LoadingScreen::stop_ads_at_play = false;
  LoadingScreen::check_which_is_loading = false;
});

constexpr int kSceneCount = 7;

}  // namespace

void LoadingScreen::loadThrough(eng::Engine& engine, int target) {
  engine.loadScene(kScene);
  loadlevelindex = target;
}

void LoadingScreen::onStart() {
  eng::ServiceSet& services = engine().services();
  check_which_is_loading = services.device->internetReachable();
  if (!check_which_is_loading) eng::Log::warning(msg::NoInternetConnection, gameObject().name());

  AdShown = false;
  progress_ = 0;
  if (bar != nullptr) {
    bar->setValue(0);
  } else {
    eng::Log::error(msg::LoadingWithoutProgressBar, gameObject().name());
  }

  const bool adExpected = !stop_ads_at_play && check_which_is_loading;
  scene_refs::show(loadingtext, !adExpected);
  scene_refs::show(adsloadingtext, adExpected);
}

void LoadingScreen::onFrame() {
  // Progress counts frames, not seconds: it fills while the clock is stopped too.
  if (progress_ < 1) progress_ = std::min(progress_ + kStepPerFrame, 1.0f);
  if (bar != nullptr) bar->setValue(progress_);

  // The half is reached on frame 91 (91 * 0.0055 = 0.5005), and AdShown keeps later frames from
  // asking again.
  if (progress_ >= 0.5f && !AdShown && !stop_ads_at_play) {
    AdShown = true;
    eng::Advertising& ads = *engine().services().ads;
    ads.showInterstitial();
    ads.showBanner();
    eng::Log::info(msg::ShowInterstitialAds, gameObject().name());
  }

  // The exact comparison works because std::min in the step above yields 1.0f itself.
  if (progress_ == 1.0f) {
    stop_ads_at_play = false;
    // The clock may still be stopped here, and the next scene must not start frozen.
    engine().setTimeScale(1);
    int target = loadlevelindex;
    if (target < 0 || target >= kSceneCount || !engine().hasScene(target)) {
      eng::Log::error(msg::LoadingTargetNotAScene, {target}, gameObject().name());
      target = kFallbackScene;
    }
    engine().loadScene(target);
  }
}
