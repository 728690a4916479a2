#pragma once
// The landscape layout of a popup canvas: each popup canvas has one LandscapeLayout, which the
// builders of its popups share whichever of them comes first. The first call gives the canvas
// the landscape minimum scale, so on a phone turned to landscape its popups are laid out over
// the whole window with finger-sized buttons instead of in the narrow portrait strip.

#include "platform/engine.h"
#include "scenes/landscape_layout.h"

namespace content {

// The LandscapeLayout following `canvas` (an object with a UICanvas), made on the first call
// (object "<canvas name>Layout").
LandscapeLayout& popupLayout(eng::Engine& engine, eng::GameObject& canvas);

}  // namespace content
