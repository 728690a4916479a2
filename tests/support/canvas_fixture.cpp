/*
 * Builds a one-nail painting scene on the null backend, drives it with a scripted mouse and reads
 * back the painted pixels. Constructing a CanvasScene registers and starts scene 0, whose builder
 * sets nail and canvas; the other members depend on these pointers. mouseStroke() takes picture
 * pixels and converts them through screenAt(), while the last three methods inspect the canvas's
 * pixel buffer.
 */
#include "support/canvas_fixture.h"

#include "platform/backend/null/null_backend.h"

namespace canvas_test {

// Red and green encode the position, so a shifted or flipped copy shows up: pixel (20, 10) is (60,
// 50, 77). The left quarter is transparent. Values wrap from x = 86 or y = 52.
eng::Image knownPicture(int width, int height) {
  eng::Image img = eng::Image::filled(width, height, eng::Color32{});
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      img.setPixel(x, y,
                   eng::Color32{static_cast<std::uint8_t>(3 * x), static_cast<std::uint8_t>(5 * y),
                                77, static_cast<std::uint8_t>(x < width / 4 ? 0 : 255)});
    }
  }
  return img;
}

eng::TexturePtr knownTexture(int width, int height) {
  return eng::Texture::fromImage(knownPicture(width, height), "known picture");
}

eng::GameObject& addNailQuad(eng::Engine& engine, eng::TexturePtr picture, eng::Vec3 at,
                             bool meshCollider) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->triangles = {0, 2, 1, 0, 3, 2};
  eng::GameObject& nail = engine.createObject("nail");
  nail.transform().setPosition(at);
  nail.addComponent<eng::MeshFilter>().mesh = mesh;
  if (meshCollider) nail.addComponent<eng::MeshCollider>();
  nail.addComponent<eng::MeshRenderer>().material->setTexture("_MainTex", std::move(picture));
  return nail;
}

eng::Camera& addMainCamera(eng::Engine& engine) {
  eng::GameObject& o = engine.createObject("Main Camera");
  o.transform().setPosition({0, 0, -10});
  auto& cam = o.addComponent<eng::Camera>();
  cam.orthographicSize = 2;
  return cam;
}

eng::EventSystem& addEventSystem(eng::Engine& engine) {
  return engine.createObject("EventSystem").addComponent<eng::EventSystem>();
}

eng::UIButton& addUIButton(eng::Engine& engine, float x, float y, float w, float h) {
  eng::GameObject& ui = engine.createObject("Canvas");
  auto& canvas = ui.addComponent<eng::UICanvas>();
  canvas.referenceWidth = static_cast<float>(engine.screenWidth());  // one unit per pixel
  eng::GameObject& b = engine.createObject("button", &ui);
  auto& image = b.addComponent<eng::UIImage>();
  image.anchor = {0, 0};
  image.pivot = {0, 0};
  image.size = {w, h};
  b.transform().setLocalPosition({x, y, 0});
  return b.addComponent<eng::UIButton>();
}

CanvasScene::CanvasScene(CanvasSceneOptions options)
    : engine(std::make_unique<eng::NullBackend>(options.screenWidth, options.screenHeight)) {
  // Captures the options by value, because the engine keeps the builder after the constructor's
  // parameter is gone.
  engine.registerScene(0, [this, options](eng::Engine& e) {
    if (options.camera) addMainCamera(e);
    if (options.eventSystem) addEventSystem(e);
    nail = &addNailQuad(e, options.picture, {0, 0, 0}, options.meshCollider);
    canvas = &nail->addComponent<TavrinMasking>();
    if (options.configure) options.configure(*canvas);
  });
  engine.startScene(0);
}

// The constants fit a 400 by 400 screen: the camera shows 4 units, so the quad from -1 to 1 covers
// pixels 100 to 300.
eng::Vec2 CanvasScene::screenAt(float px, float py) const {
  const float w = static_cast<float>(canvas->texWidth), h = static_cast<float>(canvas->texHeight);
  return {100 + 200 * px / w, 100 + 200 * py / h};
}

// Each point gets its own frame and the release one more, so 3 points take 4 frames.
void CanvasScene::mouseStroke(std::initializer_list<eng::Vec2> pixelPoints) {
  bool first = true;
  eng::Vec2 last{};
  for (eng::Vec2 p : pixelPoints) {
    last = screenAt(p.x, p.y);
    if (first) {
      input.mouseDown(last);
      first = false;
    } else {
      input.mouseMove(last);
    }
    player.frames(1);
  }
  input.mouseUp(last);
  player.frames(1);
}

// Four bytes per pixel, alpha last: at width 64, pixel (2, 1) reads byte 4 * 66 + 3 = 267.
std::uint8_t CanvasScene::alphaAt(int x, int y) const {
  return canvas->pixels()[4 * (static_cast<std::size_t>(y) * canvas->texWidth + x) + 3];
}

int CanvasScene::transparentPixels() const {
  int n = 0;
  const auto& px = canvas->pixels();
  for (std::size_t i = 3; i < px.size(); i += 4) n += px[i] == 0;
  return n;
}

// Depends on byte order; the unsigned product wraps by definition.
std::uint64_t CanvasScene::pixelHash() const {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t b : canvas->pixels()) h = (h ^ b) * 1099511628211ull;
  return h;
}

}  // namespace canvas_test
