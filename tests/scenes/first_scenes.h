#pragma once
// The game's scenes 0 to 4 with empty stand-ins for 5 and 6, for tests that play the road up to
// the hand overview without the finger scene.

#include "platform/engine.h"
#include "scenes/scene_builders.h"

namespace scenes_test {

inline void registerFirstFiveScenes(eng::Engine& engine) {
  engine.registerScene(0, content::buildFirstScreen);
  engine.registerScene(1, content::buildLoadingScreen);
  engine.registerScene(2, content::buildMainMenu);
  engine.registerScene(3, content::buildHandSelection);
  engine.registerScene(4, content::buildHandOverview);
  engine.registerScene(5, [](eng::Engine& e) { e.createObject("finger scene"); });
  engine.registerScene(6, [](eng::Engine& e) { e.createObject("finger visit"); });
}

}  // namespace scenes_test
