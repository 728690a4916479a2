/*
 * Switches a group's markers on touch, using one static name shared by all items to detect a
 * change of selection.
 */
#include "level/Nails_OnOff.h"

#include "shell/game_state.h"
#include "shell/scene_refs.h"

std::optional<std::string> Nails_OnOff::Name;

namespace {
const eng::StaticReset resetStatics([] { Nails_OnOff::Name.reset(); });
}  // namespace

void Nails_OnOff::onPointerDown() {
  if (game_state::Gameplay_Pause) return;
  scene_refs::show(Icon, true);
  // An empty Name differs from any string, so the first touch plays the effect too.
  if (Name != gameObject().name()) {
    scene_refs::playEffect(Particles);
    Name = gameObject().name();
  }
  for (eng::GameObject* other : others_icons) scene_refs::show(other, false);
}
