// A small scene for the binary until the game's scenes are registered: a spinning tinted
// square over a backdrop, a caption and a progress bar that fills.

#include "app/game_scenes.h"
#include "platform/engine.h"

namespace {

// Drives both moving parts of the demo: a tween requested once at the start turns the object it
// sits on, while the progress bar is set afresh from the engine's clock.
class Spinner : public eng::Component {
 protected:
  void onStart() override {
    engine().tweens().rotate(transform(), {0, 0, 180}, 1.0f).ease(eng::Ease::Linear);
  }
  void onFrame() override {
    // Looked up on every frame and checked for null, so the box can be built before the bar
    // exists. The value is half the elapsed time: 0.5 after 1 s, 1 after 2 s.
    if (auto* bar = engine().findComponent<eng::UIProgressBar>()) {
      bar->setValue(engine().time() / 2.0f);
    }
  }
};

void buildDemo(eng::Engine& e) {
  auto& cam = e.createObject("Main Camera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<eng::Camera>().backgroundColor = {0.95f, 0.85f, 0.9f, 1};

  // White lets each sprite's own colour show unchanged, so one texture serves both the backdrop
  // and the box.
  auto white = eng::Texture::fromImage(eng::Image::filled(64, 64, {255, 255, 255, 255}), "white");
  auto& backdrop = e.createObject("Backdrop");
  auto& back = backdrop.addComponent<eng::SpriteRenderer>();
  back.sprite = eng::Sprite::whole(white, 16);
  back.color = {0.8f, 0.5f, 0.7f, 1};
  auto& box = e.createObject("Box");
  auto& sprite = box.addComponent<eng::SpriteRenderer>();
  sprite.sprite = eng::Sprite::whole(white, 32);
  sprite.color = {0.3f, 0.2f, 0.6f, 0.9f};
  // Draws the box over the backdrop, which keeps the default order.
  sprite.sortingOrder = 1;
  box.addComponent<Spinner>();

  auto& canvas = e.createObject("Canvas");
  canvas.addComponent<eng::UICanvas>();
  auto& title = e.createObject("Title", &canvas);
  title.transform().setLocalPosition({0, -120, 0});
  auto& text = title.addComponent<eng::UIText>();
  text.anchor = {0.5f, 1};
  text.size = {500, 80};
  text.text = "Nail Salon";
  text.fontSize = 48;
  text.color = {0.25f, 0.1f, 0.3f, 1};
  auto& barObj = e.createObject("Progress", &canvas);
  barObj.transform().setLocalPosition({0, 120, 0});
  auto& bar = barObj.addComponent<eng::UIProgressBar>();
  bar.anchor = {0.5f, 0};
  bar.size = {400, 30};
  bar.color = {1, 1, 1, 0.8f};
}

}  // namespace

// Only hands over the builder; the objects are created when scene 0 starts.
void registerGameScenes(eng::Engine& engine) {
  engine.registerScene(0, buildDemo);
}
