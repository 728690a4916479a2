#include "platform/render/camera.h"

#include "platform/core/engine.h"

namespace eng {

int Camera::pixelWidth() const {
  return targetWidth_ > 0 ? targetWidth_ : engine().screenWidth();
}
int Camera::pixelHeight() const {
  return targetHeight_ > 0 ? targetHeight_ : engine().screenHeight();
}

float Camera::aspect() const {
  const int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Vec3 c = transform().position();
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * aspect();
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {(world.x - c.x + halfW) / (2 * halfW) * w, (world.y - c.y + halfH) / (2 * halfH) * h,
          world.z - c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  const Vec3 c = transform().position();
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * aspect();
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {c.x - halfW + screen.x / w * 2 * halfW, c.y - halfH + screen.y / h * 2 * halfH,
          c.z + screen.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
  return Ray{screenToWorldPoint(Vec3{screen.x, screen.y, 0}), Vec3{0, 0, 1}};
}

}  // namespace eng
