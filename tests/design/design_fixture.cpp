#include "design/design_fixture.h"

#include <cmath>

#include "shell/sound_controller.h"

namespace design_test {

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
  object.transform().setLocalPosition({30.0f + 60.0f * static_cast<float>(slot % kPerRow),
                                       30.0f + 60.0f * static_cast<float>(slot / kPerRow), 0});
  return object.addComponent<eng::UIButton>();
}

void DesignFixture::press(const eng::UIButton& button) {
  eng::Vec2 at;
  ASSERT_TRUE(in.screenPointOf(button.gameObject(), at)) << button.gameObject().name();
  in.tap(at);
}

void DesignFixture::press(const std::string& buttonName) {
  eng::GameObject* object = nullptr;
  for (eng::GameObject* o : e.objects()) {
    if (o->name() == buttonName && o->getComponent<eng::UIButton>()) object = o;
  }
  ASSERT_NE(object, nullptr) << buttonName;
  press(*object->getComponent<eng::UIButton>());
}

void DesignFixture::run(float seconds) {
  const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-3f));
  for (int i = 0; i < frames; ++i) e.step(kFrame);
}

}  // namespace design_test
