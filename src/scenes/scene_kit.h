#pragma once
// Small builders shared by the scene builders: cameras, sprites, UI canvases, images, buttons,
// texts and bars, with the game's look (art from the content catalogue, one font size scale).
// Everything here only creates objects and sets fields, as a scene file would.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace content {

// Backgrounds draw at this sorting order; the fitted main camera lets renderers at or below it
// cover the whole window (the rest stays inside the play area).
inline constexpr int kBackgroundSortingOrder = -10;

// The UI pieces' descriptions, written with designated initialisers
// (`{.art = "ui/buttons/play", .anchor = {0.5f, 0}, .offset = {0, 92}, .size = {90, 94}}`), so
// the three vectors of a piece cannot be swapped unseen. A piece sits at `anchor` of its
// parent's rectangle (0..1, the centre unless given) plus `offset`, `size` across, in canvas
// units. An empty `art` draws no picture.
struct ImageDesc {
  std::string art{};
  eng::Vec2 anchor{0.5f, 0.5f};
  eng::Vec2 offset{};
  eng::Vec2 size{};
};

// A plain rectangle of colour (also an invisible holder or touch area).
struct PanelDesc {
  eng::Color color{1, 1, 1, 1};
  eng::Vec2 anchor{0.5f, 0.5f};
  eng::Vec2 offset{};
  eng::Vec2 size{};
};

struct CoverDesc {
  std::string art{};
  eng::Color color{1, 1, 1, 1};
};

struct ButtonDesc {
  std::string art{};
  eng::Vec2 anchor{0.5f, 0.5f};
  eng::Vec2 offset{};
  eng::Vec2 size{};
  std::function<void()> onClick{};  // none: the caller adds its listeners
};

struct TextDesc {
  std::string text{};
  eng::Vec2 anchor{0.5f, 0.5f};
  eng::Vec2 offset{};
  eng::Vec2 size{};
  float fontSize = 32;
  eng::Color color{0.35f, 0.15f, 0.3f, 1};
};

struct BarDesc {
  eng::Vec2 anchor{0.5f, 0.5f};
  eng::Vec2 offset{};
  eng::Vec2 size{};
};

class SceneKit {
 public:
  explicit SceneKit(eng::Engine& engine) : e_(engine) {}
  eng::Engine& engine() { return e_; }

  // The main camera at (0, 0, -10) looking at the scene.
  eng::Camera& camera(float orthographicSize, eng::Color background = {0.98f, 0.9f, 0.94f, 1});
  // A world sprite from a picture ("hands/hand1"); pivot in 0..1 of the picture.
  eng::SpriteRenderer& sprite(std::string name, std::string_view art, eng::Vec3 position,
                              int sortingOrder, eng::GameObject* parent = nullptr,
                              eng::Vec2 pivot = {0.5f, 0.5f});

  // The scene's background picture ("backgrounds/..."): 50 pixels per unit, centred at the
  // origin behind everything. Mirrored copies continue it to the left and right, so a window
  // wider than the play area (tablet, landscape) is covered to its edges without a seam.
  eng::SpriteRenderer& background(std::string_view art, int sortingOrder = kBackgroundSortingOrder);

  // A screen-space canvas (540 units wide) and the scene's event system.
  eng::GameObject& canvas(std::string name = "Canvas", int sortingOrder = 0);
  eng::EventSystem& eventSystem();

  // UI pieces under `parent`, each described by its own struct (below).
  eng::UIImage& image(eng::GameObject& parent, std::string name, const ImageDesc& desc);
  eng::UIImage& panel(eng::GameObject& parent, std::string name, const PanelDesc& desc);
  // A picture or colour over the whole window, beside and above the play area too (a popup's
  // backdrop, a flash).
  eng::UIImage& cover(eng::GameObject& parent, std::string name, const CoverDesc& desc);
  eng::UIButton& button(eng::GameObject& parent, std::string name, ButtonDesc desc);
  eng::UIText& text(eng::GameObject& parent, std::string name, TextDesc desc);
  // A progress bar in its frame ("<name>Frame", `size`); the returned bar is the fill inside it.
  eng::UIProgressBar& bar(eng::GameObject& parent, std::string name, const BarDesc& desc);

 private:
  eng::Engine& e_;
};

}  // namespace content
