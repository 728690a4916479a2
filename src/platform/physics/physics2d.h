#pragma once
// The physics world: 2D colliders with their trigger overlaps, the point query and mesh ray casts.

#include <optional>
#include <utility>
#include <vector>

#include "platform/physics/collider2d.h"
#include "platform/physics/mesh_collider.h"

namespace eng {

class Physics {
 public:
  // The topmost enabled collider at a world point: the one whose object draws on top (the
  // highest sorting order of a renderer on it, then the latest created); null when none.
  Collider2D* overlapPoint(Vec2 world) const;
  // Nearest mesh-collider hit on the layers of `layerMask` (bit n = layer n).
  std::optional<RaycastHit> raycast(const Ray& ray, std::uint32_t layerMask,
                                    float maxDistance = 1e30f) const;

  // Engine side.
  void add(Collider2D* c) { colliders_.push_back(c); }
  void add(MeshCollider* c) { meshes_.push_back(c); }
  void remove(const Component* c);
  // Finds overlaps that began or ended since the last step and delivers the events.
  void step();
  // Ends the overlaps of a collider going away (disabled, hidden, destroyed) with exit events;
  // `deliverToSelf` is false for a destroyed object.
  void endOverlapsOf(const Collider2D* c, bool deliverToSelf);
  std::size_t colliderCount() const { return colliders_.size(); }

 private:
  static bool participates(const Collider2D* c);
  std::vector<Collider2D*> colliders_;
  std::vector<MeshCollider*> meshes_;
  std::vector<std::pair<Collider2D*, Collider2D*>> overlaps_;  // current trigger overlaps
};

}  // namespace eng
