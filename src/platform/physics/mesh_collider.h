#pragma once
// A mesh collider: the triangles of the object's MeshFilter mesh (or its own mesh), hit by rays.
// The nearest hit gives the world point and the texture coordinate (barycentric interpolation
// of the mesh UVs).

#include <optional>

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"

namespace eng {

class MeshCollider : public Component {
 public:
  MeshPtr mesh;  // when empty, the MeshFilter's mesh on the same object
  const Mesh* effectiveMesh() const;
};

struct RaycastHit {
  Vec3 point{};
  Vec2 textureCoord{};
  float distance = 0;
  MeshCollider* collider = nullptr;
  GameObject* object() const { return collider ? &collider->gameObject() : nullptr; }
};

// Nearest hit of the ray against one collider; nullopt on a miss.
std::optional<RaycastHit> raycastMesh(const MeshCollider& collider, const Ray& ray,
                                      float maxDistance);

}  // namespace eng
