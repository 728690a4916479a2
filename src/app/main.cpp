// The game binary. For now it steps a small headless demo scene; the real scenes plug in through
// the scene registry.

#include <cstdio>
#include <cstring>

#include "platform/engine.h"

namespace {

class Spinner : public eng::Component {
 protected:
  void onStart() override {
    engine().tweens().rotate(transform(), {0, 0, 180}, 1.0f).ease(eng::Ease::Linear);
  }
};

void buildDemo(eng::Engine& e) {
  auto& cam = e.createObject("Main Camera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<eng::Camera>();
  auto& box = e.createObject("Box");
  box.addComponent<eng::SpriteRenderer>();
  box.addComponent<Spinner>();
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 120;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
  }
  eng::Engine engine;
  engine.registerScene(0, buildDemo);
  engine.startScene(0);
  for (int i = 0; i < frames && !engine.quitRequested(); ++i) engine.step(1.0f / 60.0f);
  eng::GameObject* box = engine.find("Box");
  std::printf("demo: %llu frames, box rotation %.1f\n",
              static_cast<unsigned long long>(engine.frameCount()),
              box ? static_cast<double>(box->transform().eulerAngles().z) : 0.0);
  return 0;
}
