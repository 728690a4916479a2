#include "shell/Select_Scene.h"

#include "shell/LoadingScreen.h"
#include "shell/Nail_script_reset.h"
#include "shell/UiControl.h"
#include "shell/sound_controller.h"

Select_Scene* Select_Scene::instance = nullptr;

namespace {
const eng::StaticReset resetStatics([] { Select_Scene::instance = nullptr; });
constexpr int kButtonSound = 3;
}  // namespace

void Select_Scene::onCreate() {
  instance = this;
}

void Select_Scene::onDestroy() {
  if (instance == this) instance = nullptr;
}

void Select_Scene::onPointerDown() {
  if (UiControl::Gameplay_Pause) return;
  sound_controller::play(kButtonSound);
  // At once, before the wait: the level that opens already sees a fresh hand.
  if (special) Nail_script_reset();
  startRoutine(kLoadDelaySeconds, [this] { LoadingScreen::loadThrough(engine(), Scene_lvl); });
}
