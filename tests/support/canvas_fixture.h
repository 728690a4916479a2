#pragma once
// A small scene for paint canvas tests, reusable by any test binary: a 2 x 2 nail quad with UVs
// and a mesh collider at the world origin, a main camera that shows it on a 400 x 400 screen
// (the quad covers screen pixels 100 to 300 on both axes), an "EventSystem" object, and a
// material whose "_MainTex" holds a known picture. Tests drive it with the scripted player (raw
// touches at screen points through its input script).

#include <cstdint>
#include <functional>
#include <memory>

#include "canvas/TavrinMasking.h"
#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/engine/input_script.h"
#include "platform/engine/scripted_player.h"

namespace canvas_test {

// The known picture: colour bytes from the position (r = 3x, g = 5y, b = 77, all mod 256) and
// alpha 0 in the left quarter of the columns (x < width / 4), 255 elsewhere.
eng::Image knownPicture(int width, int height);
eng::TexturePtr knownTexture(int width, int height);

// The nail: a 2 x 2 quad centred on `at`, vertices bottom-left, top-left, top-right,
// bottom-right (so the canvas screenshot reads vertices 0, 3 and 2 as its corners), UVs 0..1,
// a mesh collider on layer 0 (unless left out), and a mesh renderer whose material shows
// `picture` under "_MainTex" (a null picture still gives the material that property, empty).
eng::GameObject& addNailQuad(eng::Engine& engine, eng::TexturePtr picture, eng::Vec3 at = {0, 0, 0},
                             bool meshCollider = true);
// A main camera at z = -10 looking at the origin, 2 world units from centre to top.
eng::Camera& addMainCamera(eng::Engine& engine);
eng::EventSystem& addEventSystem(eng::Engine& engine);
// A screen-space UI button covering the screen rectangle [x, x + w] x [y, y + h].
eng::UIButton& addUIButton(eng::Engine& engine, float x, float y, float w, float h);

struct CanvasSceneOptions {
  int screenWidth = 400;
  int screenHeight = 400;
  eng::TexturePtr picture = knownTexture(100, 100);  // null: the plain path
  bool eventSystem = true;
  bool camera = true;
  bool meshCollider = true;
  // Sets the canvas's fields before its start-up, as a scene would.
  std::function<void(TavrinMasking&)> configure = {};
};

// The scene above with a TavrinMasking on the nail, built and started.
class CanvasScene {
 public:
  explicit CanvasScene(CanvasSceneOptions options = {});

  eng::Engine engine;
  eng::ScriptedPlayer player{engine};
  eng::InputScript& input = player.input();
  eng::GameObject* nail = nullptr;
  TavrinMasking* canvas = nullptr;

  // The screen point whose ray meets the nail at canvas pixel position (px, py); aim at
  // (x + 0.5, y + 0.5) to paint pixel (x, y).
  eng::Vec2 screenAt(float px, float py) const;

  // Mouse stroke through canvas pixel centres, one frame per point.
  void mouseStroke(std::initializer_list<eng::Vec2> pixelPoints);

  std::uint8_t alphaAt(int x, int y) const;
  int transparentPixels() const;
  std::uint64_t pixelHash() const;  // FNV-1a of the working buffer
};

}  // namespace canvas_test
