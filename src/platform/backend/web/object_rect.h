#pragma once
// Where a named object is on the screen, so an end-to-end test can touch it like a player.

#include <optional>
#include <string_view>

#include "platform/input/ui.h"

namespace eng {
class Engine;
}

namespace eng::web {

/// The screen rectangle (pixels, origin bottom-left) of the first active object named `name`:
/// a UI element's own rectangle; else, seen through the main camera, the bounds of its enabled
/// 2D collider, else of its enabled renderer; else a point at its position. Nothing when no
/// active object has that name, or a world object is asked for in a scene without a camera.
std::optional<Rect> objectScreenRect(const Engine& engine, std::string_view name);

}  // namespace eng::web
