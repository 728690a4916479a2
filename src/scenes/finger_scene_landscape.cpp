// The finger scene on a phone turned to landscape: the world camera shows the nail, its tools and
// the reference card by the window's height in the left part of the window, and the UI pieces the
// builders registered with the scene's LandscapeLayout stand beside them (the palette at the
// right). Turning back restores the portrait view in the same frame.

#include "scenes/finger_scene.h"
#include "scenes/landscape_layout.h"
#include "scenes/landscape_view.h"

namespace content::finger {

namespace {

// From the reference card's left edge (x -4.72) to the tool icons (x up to 4.83), and from the
// foot of the resting tools' handles (y -2.11) to the card's top (y 5.95), each inside the
// window's safe insets, with the window's left edge at x -5.27. At 2/3 dp a canvas unit, the
// palette's 530 units fit to the right of the icons from 844 x 390 up, and the tools' and
// brushes' touch areas are 60 dp and more. In a window too narrow for that beside the palette
// (its 530 units, the side inset and a gap), the view grows to keep the icons clear of it: at
// 760 x 360 the icons are still 50 dp.
constexpr float kPaletteReserve = 530 + landscape_safe::kSide + 20;
constexpr LandscapeViewDesc kNailView{.halfHeight = 4.5f,
                                      .centreY = 2.0f,
                                      .worldX = -5.27f,
                                      .windowX = 0,
                                      .rightReserve = kPaletteReserve,
                                      .keepRightX = 5.1f};

}  // namespace

void addLandscapeLayout(eng::Engine& e, Parts& parts) {
  auto* canvas = parts.basics.canvas->getComponent<eng::UICanvas>();
  LandscapeLayout& layout = content::addLandscapeLayout(e, *canvas);
  parts.landscape = &layout;
  // The settings gear joins the camera and leave buttons in the row above the palette: the
  // reference card takes the top left corner.
  layout.add(*parts.basics.settings.openButton->element(), {1, 0},
             {landscape_row::kGearX, landscape_row::kY});
}

void addLandscapeView(eng::Engine& e, Parts& parts) {
  content::addLandscapeView(e, *parts.basics.camera, *parts.landscape, kNailView);
}

}  // namespace content::finger
