#include "scenes/scene_builders.h"

namespace content {

void registerGameScenes(eng::Engine& engine) {
  engine.registerScene(0, buildFirstScreen);
  engine.registerScene(1, buildLoadingScreen);
  engine.registerScene(2, buildMainMenu);
  engine.registerScene(3, buildHandSelection);
  engine.registerScene(4, buildHandOverview);
  engine.registerScene(5, buildFingerScene);
  engine.registerScene(6, buildFingerVisit);
}

}  // namespace content
