#include "level/NailAnimation_script1.h"

#include "level/Scene_Refs.h"
#include "shell/UiControl.h"

namespace {
constexpr float kIntroSeconds = 2.7f;
}  // namespace

void NailAnimation_script1::onStart() {
  if (UiControl::Gameplay_Pause) return;
  startRoutine(kIntroSeconds, [this] {
    if (Main_Ani != nullptr) Main_Ani->setEnabled(false);
    for (eng::Collider2D* nail : Nails) Scene_Refs::enableCollider(nail, true);
  });
}
