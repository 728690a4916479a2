/*
 * Rebuilds the engine and its scripted player over one settings file, then starts registered
 * scenes by number.
 */
#include "scenes/scene_fixture.h"

#include "support/test_player.h"

namespace scenes_test {

void Game::launch(int screenWidth, int screenHeight) {
  // The player is built on the engine, so it goes first, and both go before a new engine takes the
  // same settings file.
  player_.reset();
  engine_.reset();
  engine_ = std::make_unique<eng::Engine>(
      std::make_unique<eng::NullBackend>(screenWidth, screenHeight),
      eng::makeHeadlessServices(std::make_unique<eng::FileSettingsStorage>(dir_ / "settings.txt")));
  player_ = std::make_unique<eng::ScriptedPlayer>(*engine_);
  test_support::failTestsOnMisses(*player_);
  registerFirstFiveScenes(*engine_);
}

void Game::start(int scene) {
  engine_->startScene(scene);
  player_->frames(1);
}

}  // namespace scenes_test
