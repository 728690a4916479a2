/*
 * Converts between world units and picture pixels for an orthographic camera. The scale comes from
 * the play area's height, not the whole picture's, so the two point conversions undo each other as
 * long as size and area are positive. Picture size falls back from target to screen, and to zero
 * without a screen.
 */
#include "platform/render/camera.h"

namespace eng {

int Camera::pixelWidth() const {
  return targetWidth_ > 0 ? targetWidth_ : screenWidth();
}
int Camera::pixelHeight() const {
  return targetHeight_ > 0 ? targetHeight_ : screenHeight();
}

float Camera::aspect() const {
  const int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Rect Camera::playArea() const {
  return playAreaIn(pixelWidth(), pixelHeight());
}

Rect Camera::playAreaIn(int width, int height) const {
  const bool screen = targetWidth_ <= 0 && width == screenWidth() && height == screenHeight();
  if (screen) return screen_ ? screen_->viewPlayArea() : Rect{};
  return Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

float Camera::viewHalfHeight() const {
  const Rect area = playArea();
  // With orthographicSize 5, a picture 1000 pixels high and a play area of 800, the result is
  // 6.25.
  return area.h > 0 ? orthographicSize * static_cast<float>(pixelHeight()) / area.h
                    : orthographicSize;
}

// World and screen meet at the play area's centre, which shows the camera's position; one world
// unit is play area height / (2 × orthographicSize) pixels.
Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Vec3 c = transform().position();
  const Rect area = playArea();
  // Size 5 and an area 800 high give 80 pixels per unit; a size of zero puts every point at the
  // centre instead of dividing by zero.
  const float perUnit = orthographicSize > 0 ? area.h / (2 * orthographicSize) : 0;
  return {area.x + area.w / 2 + (world.x - c.x) * perUnit,
          area.y + area.h / 2 + (world.y - c.y) * perUnit, world.z - c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  const Vec3 c = transform().position();
  const Rect area = playArea();
  const float unitsPerPixel = area.h > 0 ? 2 * orthographicSize / area.h : 0;
  return {c.x + (screen.x - area.x - area.w / 2) * unitsPerPixel,
          c.y + (screen.y - area.y - area.h / 2) * unitsPerPixel, c.z + screen.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  // Screen depth 0 starts the ray at the camera's own z.
  return Ray{screenToWorldPoint(Vec3{screen.x, screen.y, 0}), Vec3{0, 0, 1}};
}

}  // namespace eng
