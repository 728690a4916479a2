/*
 * Works out world-space boxes for sprites, meshes and lines. Each worldBounds passes its points
 * and a matrix to boundsOf, which transforms the points before taking their extremes.
 */
#include "platform/render/renderers.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {
Bounds boundsOf(const Mat4& m, const Vec3* pts, std::size_t n) {
  // With no points the infinities below would add up to a NaN centre, so the box is a zero-size
  // one at the matrix's origin.
  if (n == 0) return Bounds{m.transformPoint({0, 0, 0}), {0, 0, 0}};
  const float inf = std::numeric_limits<float>::infinity();
  Vec3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
  for (std::size_t i = 0; i < n; ++i) {
    Vec3 p = m.transformPoint(pts[i]);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return Bounds{(lo + hi) * 0.5f, hi - lo};
}
}  // namespace

Bounds SpriteRenderer::worldBounds() const {
  Vec2 s = sprite.valid() ? sprite.worldSize() : Vec2{0, 0};
  // A 2 x 1 sprite with pivot (0.5, 0.5) starts at (-1, -0.5).
  const float x0 = -sprite.pivot.x * s.x, y0 = -sprite.pivot.y * s.y;
  Vec3 corners[4] = {{x0, y0, 0}, {x0 + s.x, y0, 0}, {x0 + s.x, y0 + s.y, 0}, {x0, y0 + s.y, 0}};
  return boundsOf(transform().localToWorld(), corners, 4);
}

Bounds MeshRenderer::worldBounds() const {
  MeshFilter* f = gameObject().getComponent<MeshFilter>();
  if (!f || !f->mesh) return boundsOf(transform().localToWorld(), nullptr, 0);
  return boundsOf(transform().localToWorld(), f->mesh->vertices.data(), f->mesh->vertices.size());
}

Bounds LineRenderer::worldBounds() const {
  // The positions are already in world space, so the object's transform plays no part.
  return boundsOf(Mat4{}, positions.data(), 2);
}

}  // namespace eng
