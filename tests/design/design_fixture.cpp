/*
 * Builds the pieces that the design tests' scenes have in common and reads sound counts back from
 * them. The scene helpers are static and take the engine they build into, so a scene builder can
 * call them without touching fixture state.
 */
#include "design/design_fixture.h"

#include "shell/sound_controller.h"
#include "support/test_player.h"

namespace design_test {

DesignFixture::DesignFixture() {
  test_support::failTestsOnMisses(player);
}

void DesignFixture::registerTargetScenes(std::initializer_list<int> numbers) {
  for (int n : numbers) e.registerScene(n, [](eng::Engine&) {});
}

void DesignFixture::addSoundPlayer(eng::Engine& en) {
  auto& player = en.createObject("Sounds");
  auto& sounds = player.addComponent<sound_controller>();
  for (int i = 0; i < kSounds; ++i) {
    auto& source = en.createObject("sound" + std::to_string(i), &player);
    sounds.sounds.push_back(eng::Weak<eng::AudioSource>(&source.addComponent<eng::AudioSource>()));
  }
}

int DesignFixture::plays(int number) {
  // -1 means there is no player or the source is gone, which keeps it apart from a sound never
  // started. A number outside the table throws from at().
  if (!sound_controller::instance) return -1;
  eng::AudioSource* s =
      sound_controller::instance->sounds.at(static_cast<std::size_t>(number)).get();
  return s ? s->playCount() : -1;
}

eng::GameObject& DesignFixture::addCanvas(eng::Engine& en) {
  en.createObject("EventSystem").addComponent<eng::EventSystem>();
  auto& canvas = en.createObject("Canvas");
  canvas.addComponent<eng::UICanvas>().referenceWidth = 540;
  return canvas;
}

eng::UIButton& DesignFixture::addButton(eng::GameObject& canvas, const std::string& name,
                                        int slot) {
  constexpr int kPerRow = 9;
  auto& object = canvas.engine().createObject(name, &canvas);
  auto& image = object.addComponent<eng::UIImage>();
  image.anchor = {0, 0};
  image.size = {50, 50};
  // Slot 10 is column 1 of row 1, so it sits at (90, 90). Slot 8 ends at 535, still inside the 540
  // units.
  object.transform().setLocalPosition({30.0f + 60.0f * static_cast<float>(slot % kPerRow),
                                       30.0f + 60.0f * static_cast<float>(slot / kPerRow), 0});
  return object.addComponent<eng::UIButton>();
}

}  // namespace design_test
