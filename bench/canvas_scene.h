#pragma once
// The benchmark's canvas scene: a paint canvas on a 2 x 2 nail quad showing a picture, seen by a
// main camera on a 400 x 400 headless screen (the quad covers screen pixels 100 to 300), with an
// event system. The canvas takes the picture's size.

#include <memory>

#include "canvas/TavrinMasking.h"
#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"

namespace canvas_bench {

struct CanvasScene {
  explicit CanvasScene(eng::Image picture, bool showPicture) {
    engine.registerScene(0, [&](eng::Engine& e) {
      eng::GameObject& cam = e.createObject("Main Camera");
      cam.transform().setPosition({0, 0, -10});
      cam.addComponent<eng::Camera>().orthographicSize = 2;
      e.createObject("EventSystem").addComponent<eng::EventSystem>();
      auto mesh = std::make_shared<eng::Mesh>();
      mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
      mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      mesh->triangles = {0, 2, 1, 0, 3, 2};
      eng::GameObject& nail = e.createObject("nail");
      nail.addComponent<eng::MeshFilter>().mesh = mesh;
      nail.addComponent<eng::MeshCollider>();
      nail.addComponent<eng::MeshRenderer>().material->setTexture(
          "_MainTex", eng::Texture::fromImage(std::move(picture), "nail picture"));
      canvas = &nail.addComponent<TavrinMasking>();
      canvas->Enable_is = showPicture;
      canvas->paintColor = {0, 0, 0, 255};
      canvas->Complete = -1000;  // revealing never completes here
    });
    eng::Log::setEcho(false);
    engine.startScene(0);
  }

  // The screen point that meets the nail at canvas pixel position (px, py).
  eng::Vec2 screenAt(float px, float py) const {
    return {100 + 200 * px / static_cast<float>(canvas->texWidth),
            100 + 200 * py / static_cast<float>(canvas->texHeight)};
  }

  eng::Engine engine{std::make_unique<eng::NullBackend>(400, 400)};
  TavrinMasking* canvas = nullptr;
};

// A coverage listener, as the polish brush's companion registers one.
struct CoverageListener {
  float last = 0;
  void koibnaam(float precentage) { last = precentage; }
};

}  // namespace canvas_bench
