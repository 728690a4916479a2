#pragma once
// The state the game systems share across scenes without knowing each other: the pause flag of
// the popups and the new-hand reset. The level, design and capture components reach them here,
// not through the menu components that set the flag or start a new hand.

namespace game_state {

// Set while a popup covers play; input handlers of play return at once while it is set.
// False at launch; a scene change does not clear it. The menus know it as
// `UiControl::Gameplay_Pause`.
extern bool Gameplay_Pause;

// What one file clears when a new hand starts: its share of the hand progress. Declare one at
// namespace scope beside the statics it clears; `Nail_script_reset` runs them all.
struct NewHandReset {
  explicit NewHandReset(void (*clear)());
};

}  // namespace game_state

// Clears the hand progress (which fingers were visited and finished, and which designs they
// carry) so the next hand starts fresh: runs every registered `game_state::NewHandReset`. What a
// file does not register (the current-finger flags, the saved zoom, the colour flags, the stored
// copies) stays.
void Nail_script_reset();
