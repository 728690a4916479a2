#include "shell/game_state.h"

#include <vector>

#include "platform/engine.h"

namespace game_state {

bool Gameplay_Pause = false;

namespace {

const eng::StaticReset resetStatics([] { Gameplay_Pause = false; });

// A function-local list: the resets register during static initialisation, in any file order.
std::vector<void (*)()>& newHandResets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

NewHandReset::NewHandReset(void (*clear)()) {
  newHandResets().push_back(clear);
}

}  // namespace game_state

void Nail_script_reset() {
  for (void (*clear)() : game_state::newHandResets()) clear();
}
