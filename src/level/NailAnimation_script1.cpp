/*
 * Starts one delayed step that switches the animator off, if assigned, before it enables the nail
 * colliders in list order.
 */
#include "level/NailAnimation_script1.h"

#include "shell/game_state.h"
#include "shell/scene_refs.h"

namespace {
constexpr float kIntroSeconds = 2.7f;
}  // namespace

void NailAnimation_script1::onStart() {
  if (game_state::Gameplay_Pause) return;
  startRoutine(kIntroSeconds, [this] {
    if (Main_Ani != nullptr) Main_Ani->setEnabled(false);
    for (eng::Collider2D* nail : Nails) scene_refs::enableCollider(nail, true);
  });
}
