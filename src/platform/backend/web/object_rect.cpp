#include "platform/backend/web/object_rect.h"

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/render/renderers.h"

namespace eng::web {

namespace {

// The screen-space box around world points.
Rect screenBox(const Camera& camera, const std::vector<Vec3>& points) {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 s = camera.worldToScreenPoint(points[i]);
    if (i == 0) {
      minX = maxX = s.x;
      minY = maxY = s.y;
    } else {
      minX = std::min(minX, s.x);
      maxX = std::max(maxX, s.x);
      minY = std::min(minY, s.y);
      maxY = std::max(maxY, s.y);
    }
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

std::vector<Vec3> colliderPoints(const Collider2D& c, float z) {
  std::vector<Vec3> out;
  if (c.isCircle()) {
    const Vec2 m = c.worldCenter();
    const float r = c.worldRadius();
    out = {{m.x - r, m.y - r, z}, {m.x + r, m.y + r, z}};
  } else {
    for (const Vec2& p : c.worldPolygon()) out.push_back({p.x, p.y, z});
  }
  return out;
}

std::vector<Vec3> boundsCorners(const Bounds& b) {
  const Vec3 lo = b.min(), hi = b.max();
  return {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z},
          {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
}

template <class T>
const T* firstEnabled(const GameObject& object) {
  for (T* c : object.getComponents<T>()) {
    if (c->enabled()) return c;
  }
  return nullptr;
}

}  // namespace

std::optional<Rect> objectScreenRect(const Engine& engine, std::string_view name) {
  const GameObject* object = engine.find(name);
  if (!object) return std::nullopt;
  if (const UIElement* ui = firstEnabled<UIElement>(*object)) return ui->screenRect();

  const Camera* camera = engine.mainCamera();
  if (!camera) return std::nullopt;
  const Vec3 position = object->transform().position();
  if (const Collider2D* collider = firstEnabled<Collider2D>(*object)) {
    return screenBox(*camera, colliderPoints(*collider, position.z));
  }
  if (const Renderer* renderer = firstEnabled<Renderer>(*object)) {
    return screenBox(*camera, boundsCorners(renderer->worldBounds()));
  }
  return screenBox(*camera, {position});
}

}  // namespace eng::web
