#pragma once
// Orthographic cameras. Screen coordinates are pixels with the origin at the bottom-left and
// y up; world units are y up. `orthographicSize` is half the height of the play area in world
// units (Engine::playArea: the portrait part of the screen the game is laid out in); the camera's
// position is the play area's centre. A screen wider or taller than the play area shows more
// world around it, but only renderers at or below `windowFillOrder` (the backgrounds) are drawn
// there: everything else is clipped to the play area, so nothing parked beside the play area
// shows in a landscape window. A camera rendering into a picture of its own size (a target size,
// or a picture of another size than the screen) has the whole picture as its play area.
// The camera looks along +z from its position; everything it sees is drawn by sorting order.

#include <climits>

#include "platform/core/object.h"
#include "platform/render/image.h"
#include "platform/render/screen_view.h"

namespace eng {

struct Ray {
  Vec3 origin, direction;  // direction is unit length
};

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.2f, 0.2f, 0.25f, 1};
  bool isMain = true;  // the main camera of the scene (there should be one)
  int depth = 0;       // cameras draw by depth, lowest first
  // Renderers with a sorting order at or below this cover the whole picture; the others are
  // clipped to the play area.
  int windowFillOrder = INT_MIN;

  // Size of the picture this camera renders into: the screen unless a target size is given.
  int pixelWidth() const;
  int pixelHeight() const;
  void setTargetSize(int width, int height) {
    targetWidth_ = width;
    targetHeight_ = height;
  }
  void clearTargetSize() { targetWidth_ = targetHeight_ = 0; }
  float aspect() const;
  // The play area of this camera's picture, in its pixels.
  Rect playArea() const;
  // The play area inside a picture of width × height that this camera renders: the screen's play
  // area for a picture of the screen's size (without a target size), else the whole picture.
  Rect playAreaIn(int width, int height) const;
  // Half the height of the whole picture in world units (orthographicSize scaled from the play
  // area to the picture).
  float viewHalfHeight() const;

  Vec3 worldToScreenPoint(Vec3 world) const;   // z = distance along the view
  Vec3 screenToWorldPoint(Vec3 screen) const;  // screen z = distance from the camera
  Ray screenPointToRay(Vec2 screen) const;

  // The engine hands each camera its screen when the camera is attached; a camera without one
  // sees an empty screen.
  void setScreen(const ScreenView* screen) { screen_ = screen; }

 private:
  int screenWidth() const { return screen_ ? screen_->viewWidth() : 0; }
  int screenHeight() const { return screen_ ? screen_->viewHeight() : 0; }

  const ScreenView* screen_ = nullptr;
  int targetWidth_ = 0, targetHeight_ = 0;
};

}  // namespace eng
