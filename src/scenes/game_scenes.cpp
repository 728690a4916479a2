#include "scenes/assets.h"
#include "scenes/scene_builders.h"

namespace content {

namespace {
// Each scene starts by letting go of the pictures only the previous scene used.
eng::Engine::SceneBuilder fresh(void (*build)(eng::Engine&)) {
  return [build](eng::Engine& engine) {
    Assets::get().releaseUnused();
    build(engine);
  };
}
}  // namespace

void registerGameScenes(eng::Engine& engine) {
  engine.registerScene(0, fresh(buildFirstScreen));
  engine.registerScene(1, fresh(buildLoadingScreen));
  engine.registerScene(2, fresh(buildMainMenu));
  engine.registerScene(3, fresh(buildHandSelection));
  engine.registerScene(4, fresh(buildHandOverview));
  engine.registerScene(5, fresh(buildFingerScene));
  engine.registerScene(6, fresh(buildFingerVisit));
}

}  // namespace content
