/*
 * Keeps non-owning lists of 2D and mesh colliders, answers point and ray queries by scanning them,
 * and turns trigger overlaps into enter and exit events. A step builds the current set of
 * overlapping pairs, compares it with the set stored by the step before, stores the new one and
 * then calls the handlers. A collider that goes away between steps has its pairs closed by
 * endOverlapsOf, which must run before remove if exit events are wanted, because remove erases the
 * same pairs silently.
 */
#include "platform/physics/physics2d.h"

#include <algorithm>

#include "platform/render/renderers.h"

namespace eng {

bool Physics::participates(const Collider2D* c) {
  return c->isActiveAndEnabled();
}

void Physics::remove(const Component* c) {
  std::erase_if(colliders_, [&](Collider2D* x) { return x == c; });
  std::erase_if(meshes_, [&](MeshCollider* x) { return x == c; });
  std::erase_if(overlaps_, [&](const auto& p) { return p.first == c || p.second == c; });
}

namespace {
// The starting value doubles as "no renderer found", in which case the object ranks as order 0.
int drawOrderOf(const GameObject& o) {
  int best = -2147483647;
  for (Renderer* r : o.getComponents<Renderer>()) best = std::max(best, r->sortingOrder);
  return best == -2147483647 ? 0 : best;
}
}  // namespace

Collider2D* Physics::overlapPoint(Vec2 world) const {
  Collider2D* best = nullptr;
  int bestOrder = 0;
  for (Collider2D* c : colliders_) {
    if (!participates(c) || !c->overlapsPoint(world)) continue;
    const int order = drawOrderOf(c->gameObject());
    if (!best || order > bestOrder ||
        (order == bestOrder && c->creationIndex() > best->creationIndex())) {
      best = c;
      bestOrder = order;
    }
  }
  return best;
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, std::uint32_t layerMask,
                                           float maxDistance) const {
  std::optional<RaycastHit> best;
  for (MeshCollider* m : meshes_) {
    if (!m->isActiveAndEnabled()) continue;
    const int layer = m->gameObject().layer();
    // The range test comes before the shift because shifting a 32-bit mask by a negative amount or
    // by 32 or more is undefined.
    if (layer < 0 || layer > 31 || ((layerMask >> layer) & 1u) == 0) continue;
    auto hit = raycastMesh(*m, ray, maxDistance);
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  }
  return best;
}

void Physics::step() {
  // World shapes are computed once per step; pairs whose boxes do not meet are skipped cheaply.
  struct Shape {
    Collider2D* c;
    WorldShape world;
    float x0, y0, x1, y1;
  };
  std::vector<Shape> shapes;
  shapes.reserve(colliders_.size());
  bool anyTrigger = false;
  for (Collider2D* c : colliders_) {
    if (!participates(c)) continue;
    Shape s{c, c->worldShape(), 0, 0, 0, 0};
    if (s.world.circle) {
      const Vec2 m = s.world.center;
      const float r = s.world.radius;
      s.x0 = m.x - r;
      s.y0 = m.y - r;
      s.x1 = m.x + r;
      s.y1 = m.y + r;
    } else {
      // An empty outline has no first point to start the bounding box from, so the collider sits
      // out this step.
      if (s.world.polygon.empty()) continue;
      const Vec2 p0 = s.world.polygon[0];
      s.x0 = s.x1 = p0.x;
      s.y0 = s.y1 = p0.y;
      for (Vec2 p : s.world.polygon) {
        s.x0 = std::min(s.x0, p.x);
        s.y0 = std::min(s.y0, p.y);
        s.x1 = std::max(s.x1, p.x);
        s.y1 = std::max(s.y1, p.y);
      }
    }
    anyTrigger = anyTrigger || c->isTrigger;
    shapes.push_back(std::move(s));
  }
  std::vector<std::pair<Collider2D*, Collider2D*>> now;
  // Without a trigger no pair can count, so the pair search is skipped. `now` then stays empty,
  // and the comparison below still ends whatever was overlapping before.
  const std::size_t n = anyTrigger ? shapes.size() : 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Shape& a = shapes[i];
    for (std::size_t j = i + 1; j < n; ++j) {
      const Shape& b = shapes[j];
      if (!a.c->isTrigger && !b.c->isTrigger) continue;
      // Strict comparisons let boxes that merely touch through to the exact test: a.x1 = 2 and
      // b.x0 = 2 is not skipped.
      if (a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0) continue;
      // Colliders on the same object do not trigger each other.
      if (&a.c->gameObject() == &b.c->gameObject()) continue;
      if (shapesOverlap(a.world, b.world)) now.emplace_back(a.c, b.c);
    }
  }
  // Compares pairs in order, (a, b) not matching (b, a). That is enough because pairs are built
  // with i < j over colliders_, whose relative order survives both adding and removing, so two
  // colliders pair up the same way in each step.
  auto has = [](const std::vector<std::pair<Collider2D*, Collider2D*>>& v, Collider2D* a,
                Collider2D* b) {
    return std::find(v.begin(), v.end(), std::make_pair(a, b)) != v.end();
  };
  std::vector<std::pair<Collider2D*, Collider2D*>> began, ended;
  for (const auto& p : now) {
    if (!has(overlaps_, p.first, p.second)) began.push_back(p);
  }
  for (const auto& p : overlaps_) {
    if (!has(now, p.first, p.second)) ended.push_back(p);
  }
  // Stored before any handler runs, so an endOverlapsOf call made from a handler works on the new
  // set and is not overwritten afterwards.
  overlaps_ = now;
  // Deliver after the step: exits first, then enters, each to both objects. Handlers may
  // disable colliders; those changes show in the next step.
  auto deliver = [](Collider2D* self, Collider2D* other, bool enter) {
    GameObject& so = self->gameObject();
    GameObject& oo = other->gameObject();
    // Walked by index with the size read again on each pass, so no iterator is held across a
    // handler that may add components.
    for (std::size_t k = 0; k < so.components().size(); ++k) {
      Component* c = so.components()[k].get();
      if (!c->isActiveAndEnabled()) continue;
      if (enter) {
        c->onTriggerEnter(oo);
      } else {
        c->onTriggerExit(oo);
      }
    }
  };
  for (const auto& p : ended) {
    deliver(p.first, p.second, false);
    deliver(p.second, p.first, false);
  }
  for (const auto& p : began) {
    deliver(p.first, p.second, true);
    deliver(p.second, p.first, true);
  }
}

void Physics::endOverlapsOf(const Collider2D* c, bool deliverToSelf) {
  std::vector<std::pair<Collider2D*, Collider2D*>> gone;
  for (const auto& p : overlaps_) {
    if (p.first == c || p.second == c) gone.push_back(p);
  }
  // The pairs leave overlaps_ before the handlers run; a handler that gets back here for the same
  // collider finds nothing left and sends no second exit.
  std::erase_if(overlaps_, [&](const auto& p) { return p.first == c || p.second == c; });
  for (const auto& p : gone) {
    Collider2D* other = p.first == c ? p.second : p.first;
    Collider2D* self = p.first == c ? p.first : p.second;
    for (std::size_t k = 0; k < other->gameObject().components().size(); ++k) {
      Component* comp = other->gameObject().components()[k].get();
      if (comp->isActiveAndEnabled()) comp->onTriggerExit(self->gameObject());
    }
    if (deliverToSelf) {
      for (std::size_t k = 0; k < self->gameObject().components().size(); ++k) {
        Component* comp = self->gameObject().components()[k].get();
        // Only destruction is checked here, not isActiveAndEnabled: the object may already be
        // hidden or the collider disabled, and its components should still hear of the exit.
        if (!comp->destroyed_) comp->onTriggerExit(other->gameObject());
      }
    }
  }
}

}  // namespace eng
