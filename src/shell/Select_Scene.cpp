#include "shell/Select_Scene.h"

#include "shell/LoadingScreen.h"
#include "shell/UiControl.h"
#include "shell/game_state.h"
#include "shell/sounds.h"

Select_Scene* Select_Scene::instance = nullptr;

namespace {
const eng::StaticReset resetStatics([] { Select_Scene::instance = nullptr; });
}  // namespace

void Select_Scene::onCreate() {
  instance = this;
}

void Select_Scene::onDestroy() {
  if (instance == this) instance = nullptr;
}

void Select_Scene::onPointerDown() {
  if (UiControl::Gameplay_Pause) return;
  playSound(Sound::Button);
  // At once, before the wait: the level that opens already sees a fresh hand.
  if (special) Nail_script_reset();
  startRoutine(kLoadDelaySeconds, [this] { LoadingScreen::loadThrough(engine(), Scene_lvl); });
}
