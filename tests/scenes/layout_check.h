#pragma once
// What a scene's layout must be in any window: every button and text inside the play area's safe
// area, no two touch targets over each other, no button over a title or over a world target, each
// target finger-sized (touch_target_check.h), and the scene's key world objects on-screen, at
// least a given share of the play area, and under no UI (the top-level pieces of each canvas). Only
// what the player can reach counts: with a popup open, the popup's own pieces (everything drawn
// after the last backdrop that covers the window).

#include <string>
#include <vector>

#include "platform/engine.h"
#include "scenes/touch_target_check.h"

namespace layout_test {

// A world object the scene is about (the front hand card, a finger, the nail), by the object's
// name: its drawn bounds must lie inside the play area and cover at least `minShare` of it.
struct KeyObject {
  std::string name;
  float minShare = 0;
};

// Checks the scene as it stands; `worldTargets` are its tappable world objects (ignored while a
// popup's backdrop covers the world). Failures name `where`.
void expectSoundLayout(eng::Engine& engine, const std::vector<touch_test::Target>& worldTargets,
                       const std::vector<KeyObject>& keys, const std::string& where);

// The share of the play area that the named object's renderer (or, without one, its collider)
// covers on screen (0 when there is neither), whether its bounds lie inside the play area, and
// those bounds in screen pixels.
float screenShare(eng::Engine& engine, const std::string& name, bool* inside = nullptr,
                  eng::Rect* rect = nullptr);

}  // namespace layout_test
