/*
 * Works out where the capture camera stands, fits the backdrop to its view and blanks everything
 * outside the subject for one capture. The camera has to be framed before the backdrop is fitted,
 * because the fit reads the camera's size and position. Hiding lasts as long as the culling
 * object, whose destructor puts the alphas back.
 */
#include "capture/photo_framing.h"

#include <algorithm>
#include <set>

bool isInside(const eng::GameObject& object, const eng::GameObject& root) {
  for (const eng::GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (o == &root) return true;
  }
  return false;
}

std::optional<PhotoView> viewOf(const PhotoFrame& frame, const eng::Mat4& toWorld, float aspect) {
  if (aspect <= 0) return std::nullopt;
  const eng::Vec2 corners[4] = {
      frame.min, {frame.max.x, frame.min.y}, frame.max, {frame.min.x, frame.max.y}};
  // All four corners are transformed because a rotated object turns the rectangle; the result is
  // its upright bounding box in the world, with depth ignored.
  eng::Vec3 low = toWorld.transformPoint({corners[0].x, corners[0].y, 0}), high = low;
  for (const eng::Vec2& c : corners) {
    const eng::Vec3 p = toWorld.transformPoint({c.x, c.y, 0});
    low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
  }
  const float halfWidth = (high.x - low.x) * 0.5f, halfHeight = (high.y - low.y) * 0.5f;
  if (halfWidth <= 0 || halfHeight <= 0) return std::nullopt;
  const float margin = 1 + std::max(0.0f, frame.margin);
  // The tighter direction decides. A 4 by 2 rectangle at aspect 1.5 needs max(1, 2 / 1.5) = 1.333,
  // and a margin of 0.08 makes it 1.44.
  return PhotoView{{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f},
                   std::max(halfHeight, halfWidth / aspect) * margin};
}

bool frameCamera(eng::Camera& camera, const PhotoFrame& frame, float aspect) {
  if (frame.on == nullptr) return false;
  const std::optional<PhotoView> view = viewOf(frame, frame.on->transform().localToWorld(), aspect);
  if (!view) return false;
  camera.orthographicSize = view->halfHeight;
  const eng::Vec3 at = camera.transform().position();
  camera.transform().setPosition({view->centre.x, view->centre.y, at.z});
  return true;
}

void coverView(eng::SpriteRenderer& backdrop, const eng::Camera& camera, float aspect) {
  const eng::Vec2 size = backdrop.sprite.valid() ? backdrop.sprite.worldSize() : eng::Vec2{};
  if (size.x <= 0 || size.y <= 0) return;
  const float viewHeight = camera.orthographicSize * 2, viewWidth = viewHeight * aspect;
  // The larger ratio covers both directions: a 15 by 10 view over a 10 by 10 sprite gives max(1.5,
  // 1) = 1.5, so the sprite becomes 15 by 15.
  const float scale = std::max(viewWidth / size.x, viewHeight / size.y);
  eng::Transform& t = backdrop.transform();
  const eng::Vec3 at = camera.transform().position();
  t.setPosition({at.x, at.y, at.z + 10});
  t.setEulerAngles({0, 0, 0});
  // The backdrop hangs under the camera's object, which is never scaled.
  t.setLocalScale({scale, scale, 1});
}

CaptureCulling::CaptureCulling(eng::Engine& engine, const std::vector<eng::GameObject*>& shown) {
  const auto isShown = [&shown](const eng::GameObject& o) {
    return std::any_of(shown.begin(), shown.end(),
                       [&o](const eng::GameObject* root) { return root && isInside(o, *root); });
  };
  // A material may be shared by several meshes: it is hidden (and restored) once, and never
  // when a mesh of the subject uses it too.
  std::set<const eng::Material*> materials;
  // Collected in a pass of its own, since a mesh outside the subject may come first in the list
  // and would otherwise hide a shared material.
  for (eng::Renderer* r : engine.renderers()) {
    auto* mesh = dynamic_cast<eng::MeshRenderer*>(r);
    if (mesh != nullptr && isShown(r->gameObject())) materials.insert(mesh->material.get());
  }
  for (eng::Renderer* r : engine.renderers()) {
    if (!r->isActiveAndEnabled() || isShown(r->gameObject())) continue;
    if (auto* sprite = dynamic_cast<eng::SpriteRenderer*>(r)) {
      hide(sprite->color.a);
    } else if (auto* mesh = dynamic_cast<eng::MeshRenderer*>(r)) {
      // insert reports false for a material the subject uses or one already hidden, and both are
      // left alone.
      if (mesh->material && materials.insert(mesh->material.get()).second)
        hide(mesh->material->color.a);
    } else if (auto* line = dynamic_cast<eng::LineRenderer*>(r)) {
      hide(line->startColor.a);
      hide(line->endColor.a);
    }
  }
  for (eng::ParticleSystem* p : engine.particleSystems()) {
    if (p->isActiveAndEnabled() && !isShown(p->gameObject())) hide(p->color.a);
  }
}

void CaptureCulling::hide(float& alpha) {
  // Keeps a pointer into the renderer, material or particle system, so these must outlive this
  // object.
  hidden_.push_back({&alpha, alpha});
  alpha = 0;
}

CaptureCulling::~CaptureCulling() {
  // Backwards, so an alpha hidden twice ends with its first value.
  for (auto it = hidden_.rbegin(); it != hidden_.rend(); ++it) *it->alpha = it->was;
}
