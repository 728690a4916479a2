/*
 * Finds where a named object lies on the screen and whether a player could see and press it.
 * objectState takes the rectangle from objectScreenRect and then judges UI elements by their
 * canvas and button, and world objects by their collider, renderer and the camera's play area. Its
 * three flags build on each other: interactable needs visible, and visible needs shown.
 */
#include "platform/backend/web/object_rect.h"

#include <algorithm>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/render/renderers.h"

namespace eng::web {

namespace {

// The screen-space box around world points.
Rect screenBox(const Camera& camera, const std::vector<Vec3>& points) {
  // The first point sets both ends of the range; starting from zero would stretch the box to the
  // screen's corner. No points give an empty rectangle at the origin.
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
    // Two opposite corners of the square around the circle: centre (2, 3) with radius 1 gives (1,
    // 2) and (3, 4).
    out = {{m.x - r, m.y - r, z}, {m.x + r, m.y + r, z}};
  } else {
    for (const Vec2& p : c.worldPolygon()) out.push_back({p.x, p.y, z});
  }
  return out;
}

std::vector<Vec3> boundsCorners(const Bounds& b) {
  const Vec3 lo = b.min(), hi = b.max();
  // All eight corners are projected, since a turned or perspective camera can make any of them the
  // outermost on screen.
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

bool within(const Rect& outer, const Rect& r) {
  constexpr float kSlack = 1;  // pixels of rounding
  return r.x >= outer.x - kSlack && r.y >= outer.y - kSlack &&
         r.x + r.w <= outer.x + outer.w + kSlack && r.y + r.h <= outer.y + outer.h + kSlack;
}

// Whether the UI element hit at `p` is `object` or below it.
bool hitsObject(Engine& engine, const GameObject& object, Vec2 p) {
  const UIElement* hit = engine.ui().hitTest(p);
  // Walks up from the element hit, so a press that lands on a child, such as a label on a button,
  // counts for the object.
  for (const GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent()) {
    if (o == &object) return true;
  }
  return false;
}

}  // namespace

ObjectState objectState(Engine& engine, std::string_view name) {
  ObjectState s;
  s.rect = objectScreenRect(engine, name);
  const GameObject* object = engine.find(name);
  // An unknown name, or a world object without a main camera, has no rectangle and keeps the
  // default state.
  if (!object || !s.rect) return s;
  const Vec2 middle{s.rect->x + s.rect->w / 2, s.rect->y + s.rect->h / 2};
  if (const UIElement* ui = firstEnabled<UIElement>(*object)) {
    const UICanvas* canvas = ui->canvas();
    s.shown = canvas != nullptr && canvas->isActiveAndEnabled();
    const Rect window{0, 0, static_cast<float>(engine.screenWidth()),
                      static_cast<float>(engine.screenHeight())};
    s.visible = s.shown && within(window, *s.rect);
    const UIButton* button = object->getComponent<UIButton>();
    // Tested at the middle only: another element covering that point makes the button not
    // interactable.
    s.interactable = s.visible && button != nullptr && button->isActiveAndEnabled() &&
                     button->interactable && hitsObject(engine, *object, middle);
    return s;
  }
  const Camera* camera = engine.mainCamera();
  const Collider2D* collider = firstEnabled<Collider2D>(*object);
  const Renderer* renderer = firstEnabled<Renderer>(*object);
  s.shown = collider != nullptr || renderer != nullptr;
  s.visible = s.shown && camera != nullptr && within(camera->playArea(), *s.rect);
  // A world object takes the press only where no UI element lies over its middle.
  s.interactable = s.visible && collider != nullptr && engine.ui().hitTest(middle) == nullptr;
  return s;
}

std::optional<Rect> objectScreenRect(const Engine& engine, std::string_view name) {
  const GameObject* object = engine.find(name);
  if (!object) return std::nullopt;
  if (const UIElement* ui = firstEnabled<UIElement>(*object)) return ui->screenRect();

  const Camera* camera = engine.mainCamera();
  if (!camera) return std::nullopt;
  const Vec3 position = object->transform().position();
  // The collider goes before the renderer, so the rectangle follows the area that can be touched
  // when both exist.
  if (const Collider2D* collider = firstEnabled<Collider2D>(*object)) {
    return screenBox(*camera, colliderPoints(*collider, position.z));
  }
  if (const Renderer* renderer = firstEnabled<Renderer>(*object)) {
    return screenBox(*camera, boundsCorners(renderer->worldBounds()));
  }
  // With neither, the position alone gives a rectangle of zero size.
  return screenBox(*camera, {position});
}

}  // namespace eng::web
