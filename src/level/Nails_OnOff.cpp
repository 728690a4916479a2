#include "level/Nails_OnOff.h"

#include "shell/Scene_Refs.h"
#include "shell/game_state.h"

std::optional<std::string> Nails_OnOff::Name;

namespace {
const eng::StaticReset resetStatics([] { Nails_OnOff::Name.reset(); });
}  // namespace

void Nails_OnOff::onPointerDown() {
  if (game_state::Gameplay_Pause) return;
  Scene_Refs::show(Icon, true);
  if (Name != gameObject().name()) {
    Scene_Refs::playEffect(Particles);
    Name = gameObject().name();
  }
  for (eng::GameObject* other : others_icons) Scene_Refs::show(other, false);
}
