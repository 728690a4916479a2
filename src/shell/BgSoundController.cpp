#include "shell/BgSoundController.h"

BgSoundController* BgSoundController::instance = nullptr;

namespace {
const eng::StaticReset resetStatics([] { BgSoundController::instance = nullptr; });
}

void BgSoundController::onCreate() {
  if (instance != nullptr && instance != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
  gameObject().keepAcrossScenes();
  // Music follows the music setting alone: neither the sound-effects volume (the listener's) nor
  // the settings popup's pause of the listener reaches it.
  if (audioSource != nullptr) {
    audioSource->ignoreListenerPause = true;
    audioSource->ignoreListenerVolume = true;
  }
}

void BgSoundController::onDestroy() {
  if (instance == this) instance = nullptr;
}
