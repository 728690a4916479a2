/*
 * Ties seven scene numbers to the functions that build those scenes. Each builder is wrapped so
 * that unused assets are released just before the new scene is built.
 */
#include "scenes/assets.h"
#include "scenes/scene_builders.h"
#include "shell/scene_numbers.h"

namespace content {

namespace {
// Each scene starts by letting go of the pictures only the previous scene used.
eng::Engine::SceneBuilder fresh(void (*build)(eng::Engine&)) {
  // Captures the function pointer by value, so the builder still works after this call has
  // returned.
  return [build](eng::Engine& engine) {
    Assets::get().releaseUnused();
    build(engine);
  };
}
}  // namespace

void registerGameScenes(eng::Engine& engine) {
  engine.registerScene(scene_numbers::kFirstScreen, fresh(buildFirstScreen));
  engine.registerScene(scene_numbers::kLoading, fresh(buildLoadingScreen));
  engine.registerScene(scene_numbers::kMainMenu, fresh(buildMainMenu));
  engine.registerScene(scene_numbers::kHandSelection, fresh(buildHandSelection));
  engine.registerScene(scene_numbers::kHandOverview, fresh(buildHandOverview));
  engine.registerScene(scene_numbers::kFingerScene, fresh(buildFingerScene));
  engine.registerScene(scene_numbers::kFingerVisit, fresh(buildFingerVisit));
}

}  // namespace content
