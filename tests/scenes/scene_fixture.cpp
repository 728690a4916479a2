#include "scenes/scene_fixture.h"

namespace scenes_test {

void Game::launch(int screenWidth, int screenHeight) {
  input_.reset();
  engine_.reset();
  engine_ = std::make_unique<eng::Engine>(
      std::make_unique<eng::NullBackend>(screenWidth, screenHeight),
      eng::makeHeadlessServices(std::make_unique<eng::FileSettingsStorage>(dir_ / "settings.txt")));
  input_ = std::make_unique<eng::InputScript>(*engine_);
  registerFirstFiveScenes(*engine_);
}

void Game::start(int scene) {
  engine_->startScene(scene);
  engine_->step(kFrame);
}

void Game::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->step(kFrame);
}

bool Game::runUntilScene(int scene, int limit) {
  for (int i = 0; i < limit && engine_->currentScene() != scene; ++i) engine_->step(kFrame);
  return engine_->currentScene() == scene;
}

eng::GameObject* Game::object(const std::string& name) const {
  eng::GameObject* found = nullptr;
  for (eng::GameObject* o : engine_->objects()) {
    if (o->name() == name) found = o;
  }
  return found;
}

bool Game::shown(const std::string& name) const {
  const eng::GameObject* o = object(name);
  return o != nullptr && o->activeInHierarchy();
}

void Game::tap(const std::string& name) {
  const eng::GameObject* o = object(name);
  ASSERT_NE(o, nullptr) << "no object " << name;
  eng::Vec2 at;
  ASSERT_TRUE(input_->screenPointOf(*o, at)) << name << " is not on screen";
  input_->tap(at);
}

void Game::pressBack() {
  input_->key(eng::Key::Back);
  engine_->step(kFrame);
}

}  // namespace scenes_test
