#pragma once
// Orthographic cameras. Screen coordinates are pixels with the origin at the bottom-left and
// y up; world units are y up. `orthographicSize` is half the visible height in world units.
// The camera looks along +z from its position; everything it sees is drawn by sorting order.

#include "platform/core/object.h"
#include "platform/render/image.h"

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

  // Size of the picture this camera renders into: the screen unless a target size is given.
  int pixelWidth() const;
  int pixelHeight() const;
  void setTargetSize(int width, int height) {
    targetWidth_ = width;
    targetHeight_ = height;
  }
  void clearTargetSize() { targetWidth_ = targetHeight_ = 0; }
  float aspect() const;

  Vec3 worldToScreenPoint(Vec3 world) const;   // z = distance along the view
  Vec3 screenToWorldPoint(Vec3 screen) const;  // screen z = distance from the camera
  Ray screenPointToRay(Vec2 screen) const;

 private:
  int targetWidth_ = 0, targetHeight_ = 0;
};

}  // namespace eng
