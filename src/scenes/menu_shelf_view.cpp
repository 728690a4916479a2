#include "scenes/menu_shelf_view.h"

#include <algorithm>

#include "scenes/landscape_view.h"

namespace content {

namespace {

// The picture's shelf runs from x -4.6 to 4.6 (its bottles; its board to 4.8) with the bottles'
// caps at y -5.2 and the board's foot at y -7.4, so between the shelves of two neighbouring
// copies lies a gap from 4.8 to 6.0 units from the picture's middle and 15.6 to 16.8 from the
// copies beside it. A window 16.2 units from its middle to its sides ends in the middle of the
// gap: three whole shelves show, no bottle cut.
constexpr float kHalfWidth = 16.2f;
constexpr float kShelfFoot = -7.42f;
// The floor under the shelf keeps this share of the window's height (58 dp of a 390-dp window;
// a banner is 50): where the banner shows, as below the shelf in portrait.
constexpr float kFloorShare = 0.15f;
// A window nearly square (no phone turned) would show beyond the picture's top (y 12) by its
// width: there the view keeps to the picture and the shelves may be cut at the sides.
constexpr float kTallestHalfHeight = (12 - kShelfFoot) / (2 - 2 * kFloorShare);

}  // namespace

void MenuShelfView::onFrame() {
  const int w = engine().screenWidth(), h = engine().screenHeight();
  if (view == nullptr || w <= 0 || h <= 0) return;
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  const float halfHeight = std::min(kHalfWidth / aspect, kTallestHalfHeight);
  view->view = {.halfHeight = halfHeight,
                .centreY = kShelfFoot + halfHeight * (1 - 2 * kFloorShare),
                .worldX = 0,
                .windowX = 0.5f};
}

MenuShelfView& addMenuShelfView(eng::Engine& engine, eng::Camera& camera,
                                const LandscapeLayout& layout) {
  // Built before the view, so that each frame it sets the view before the view is applied.
  MenuShelfView& shelves = engine.createObject("MenuShelfView").addComponent<MenuShelfView>();
  shelves.view = &addLandscapeView(engine, camera, layout, {});
  return shelves;
}

}  // namespace content
