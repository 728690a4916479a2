#pragma once
// The main menu's world on a phone turned to landscape: its background (a picture 10.8 units
// wide with a shelf of seven bottles near its foot, mirrored copies beside it) shown by the
// window's width, so that three whole pictures fill it and each side of the window falls in the
// gap between two shelves, whatever the phone's shape; the floor below the shelf keeps room for
// the banner. Portrait keeps the fitted view.
//
//   addLandscapeView(engine, camera, layout, menuShelfView);

#include "scenes/landscape_view.h"

namespace content {

// The view of a landscape window `width` x `height` pixels.
LandscapeViewDesc menuShelfView(float width, float height);

}  // namespace content
