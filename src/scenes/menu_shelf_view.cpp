#include "scenes/menu_shelf_view.h"

namespace content {

namespace {

// The picture's shelf runs from x -4.6 to 4.6 (its bottles; its board to 4.8) with the bottles'
// caps at y -5.2 and the board's foot at y -7.4, so between the shelves of two neighbouring
// copies lies a gap from 4.8 to 6.0 units from the picture's middle and 15.6 to 16.8 from the
// copies beside it. A window 16.2 units from its middle to its sides ends in the middle of the
// gap: three whole shelves show, no bottle cut. A landscape window is at least 2.1 times as wide
// as it is tall, so the view stays below the picture's top (y 12).
constexpr float kHalfWidth = 16.2f;
constexpr float kShelfFoot = -7.42f;
// The floor under the shelf keeps this share of the window's height (58 dp of a 390-dp window;
// a banner is 50): where the banner shows, as below the shelf in portrait.
constexpr float kFloorShare = 0.15f;

}  // namespace

LandscapeViewDesc menuShelfView(float width, float height) {
  const float halfHeight = kHalfWidth * height / width;
  return {.halfHeight = halfHeight,
          .centreY = kShelfFoot + halfHeight * (1 - 2 * kFloorShare),
          .worldX = 0,
          .windowX = 0.5f};
}

}  // namespace content
