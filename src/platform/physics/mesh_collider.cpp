/*
 * Tests a ray against a mesh's triangles one by one and keeps the nearest hit. Vertices are moved
 * to world space first, so distance and hit point come out in world units without converting the
 * ray. The texture coordinate is blended from the corners with the same weights that decide the
 * hit.
 */
#include "platform/physics/mesh_collider.h"

#include <cmath>

#include "platform/render/renderers.h"

namespace eng {

const Mesh* MeshCollider::effectiveMesh() const {
  if (mesh) return mesh.get();
  MeshFilter* f = gameObject().getComponent<MeshFilter>();
  return f && f->mesh ? f->mesh.get() : nullptr;
}

std::optional<RaycastHit> raycastMesh(const MeshCollider& collider, const Ray& ray,
                                      float maxDistance) {
  const Mesh* mesh = collider.effectiveMesh();
  if (!mesh) return std::nullopt;
  const Mat4 m = collider.transform().localToWorld();
  // UVs count only when there is one per vertex; otherwise textureCoord stays at its zero default.
  const bool hasUv = mesh->uvs.size() == mesh->vertices.size();
  std::optional<RaycastHit> best;
  const std::size_t nv = mesh->vertices.size();
  for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
    const int i0 = mesh->triangles[t], i1 = mesh->triangles[t + 1], i2 = mesh->triangles[t + 2];
    if (i0 < 0 || i1 < 0 || i2 < 0 || static_cast<std::size_t>(i0) >= nv ||
        static_cast<std::size_t>(i1) >= nv || static_cast<std::size_t>(i2) >= nv) {
      continue;  // a bad index is skipped, never read
    }
    const Vec3 v0 = m.transformPoint(mesh->vertices[static_cast<std::size_t>(i0)]);
    const Vec3 v1 = m.transformPoint(mesh->vertices[static_cast<std::size_t>(i1)]);
    const Vec3 v2 = m.transformPoint(mesh->vertices[static_cast<std::size_t>(i2)]);
    // Moller-Trumbore, both faces.
    const Vec3 e1 = v1 - v0, e2 = v2 - v0;
    const Vec3 p = cross(ray.direction, e2);
    const float det = dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area, and the division below would blow up.
    if (std::fabs(det) < 1e-12f) continue;
    const float inv = 1.0f / det;
    const Vec3 s = ray.origin - v0;
    const float u = dot(s, p) * inv;
    if (u < 0 || u > 1) continue;
    const Vec3 q = cross(s, e1);
    const float v = dot(ray.direction, q) * inv;
    if (v < 0 || u + v > 1) continue;
    const float dist = dot(e2, q) * inv;
    if (dist < 0 || dist > maxDistance) continue;
    // On equal distances the earlier triangle in the index list wins.
    if (best && dist >= best->distance) continue;
    RaycastHit h;
    h.distance = dist;
    h.point = ray.origin + ray.direction * dist;
    h.collider = const_cast<MeshCollider*>(&collider);
    if (hasUv) {
      const Vec2 a = mesh->uvs[static_cast<std::size_t>(i0)],
                 b = mesh->uvs[static_cast<std::size_t>(i1)],
                 c = mesh->uvs[static_cast<std::size_t>(i2)];
      // The three weights sum to 1: u = 0.25 and v = 0.5 leave 0.25 for the first corner.
      const float w = 1 - u - v;
      h.textureCoord = {a.x * w + b.x * u + c.x * v, a.y * w + b.y * u + c.y * v};
    }
    best = h;
  }
  return best;
}

}  // namespace eng
