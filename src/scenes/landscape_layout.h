#pragma once
// Where UI pieces stand on a short landscape canvas: a phone turned to landscape, whose portrait
// play area would be narrower than the narrowest phone. Such a canvas sets its `minScale` to
// kLandscapeMinScale and then covers the whole window (UICanvas::coversWindowAtMinScale); a
// LandscapeLayout moves each registered piece between its portrait place (as built) and its
// landscape place in the frame the canvas changes, so a turn mid-scene re-lays at once.
//
//   LandscapeLayout& layout = addLandscapeLayout(engine, *canvas);
//   layout.add(*play.element(), {.anchor = {0.75f, 0.5f}, .offset = {0, -40}});
//   layout.onTurn([&](bool landscape) { ... });  // anything a place cannot say

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace content {

// 2/3 pixels a unit: the game's 72-unit targets are 48 dp.
inline constexpr float kLandscapeMinScale = 2.0f / 3.0f;
// The narrowest window, for its height, laid out in landscape. Decided: the finger scene's nail
// with its tools and its palette need about 1.1 x the height plus 400 pixels side by side at
// 48 dp, which phones of 19:9 and longer have when turned (760 x 360 and up). A 16:9 or 18:9
// phone turned keeps the portrait play area in the middle of the window, as a desktop does.
inline constexpr float kLandscapeLeastAspect = 2.1f;

// The safe insets of a landscape canvas (canvas units at 2/3 dp a unit): a turned phone keeps its
// notch and rounded corners at the sides and little at the top and bottom.
namespace landscape_safe {
inline constexpr float kTop = 40;
inline constexpr float kBottom = 30;
inline constexpr float kSide = 36;
}  // namespace landscape_safe

// Whether the canvas lays out for a short landscape window: covering the window at its minimum
// scale, in a window wider than the portrait play area's widest shape.
bool isShortLandscape(const eng::UICanvas& canvas, const eng::Engine& engine);

// A piece's place on the landscape canvas; a size left out keeps the size it was built with.
struct LandscapePlace {
  eng::Vec2 anchor{0.5f, 0.5f};
  eng::Vec2 offset{};
  std::optional<eng::Vec2> size{};
};

class LandscapeLayout : public eng::Component {
 public:
  eng::UICanvas* canvas = nullptr;
  // Registers a piece: its place as built is its portrait one.
  void add(eng::UIElement& piece, const LandscapePlace& place);
  void add(eng::UIElement& piece, eng::Vec2 anchor, eng::Vec2 offset) {
    add(piece, {.anchor = anchor, .offset = offset});
  }
  // Called with true when the canvas turns to landscape and with false when it turns back, in
  // the frame it turns (and at once if it already has), after the pieces have moved.
  void onTurn(std::function<void(bool landscape)> turned);
  bool landscape() const { return landscape_; }

 protected:
  void onStart() override { apply(); }
  void onFrame() override { apply(); }

 private:
  struct Place {
    eng::Vec2 anchor, offset, size;
  };
  struct Entry {
    eng::UIElement* piece;
    Place portrait, landscape;
  };
  static void put(eng::UIElement& piece, const Place& place);
  void apply();
  std::vector<Entry> entries_;
  std::vector<std::function<void(bool)>> turned_;
  bool landscape_ = false;
};

// Gives `canvas` the landscape minimum scale and a LandscapeLayout that follows it (object
// `name`).
LandscapeLayout& addLandscapeLayout(eng::Engine& engine, eng::UICanvas& canvas,
                                    const std::string& name = "LandscapeLayout");

}  // namespace content
