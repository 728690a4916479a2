#pragma once
// Where a named object is on the screen, so an end-to-end test can touch it like a player.

#include <optional>
#include <string_view>

#include "platform/render/ui_elements.h"

namespace eng {
class Engine;
}

namespace eng::web {

// The screen rectangle (pixels, origin bottom-left) of the first active object named `name`:
// a UI element's own rectangle; else, seen through the main camera, the bounds of its enabled
// 2D collider, else of its enabled renderer; else a point at its position. Nothing when no
// active object has that name, or a world object is asked for in a scene without a camera.
std::optional<Rect> objectScreenRect(const Engine& engine, std::string_view name);

// What a player can tell about the first active object named `name`.
struct ObjectState {
  std::optional<Rect> rect;   // as objectScreenRect
  bool shown = false;         // drawn or touchable: an enabled UI element, renderer or collider
  bool interactable = false;  // a touch at its middle would reach it: an interactable button, or
                              // an enabled collider, that no UI element lies over there
  bool visible = false;       // wholly inside what the screen shows of it: the window for UI,
                              // the play area for world objects (the rest is clipped away)
};
ObjectState objectState(Engine& engine, std::string_view name);

}  // namespace eng::web
