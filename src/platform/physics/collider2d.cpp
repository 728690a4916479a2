/*
 * Places collider shapes in world space and tests them for overlap with a point or with each
 * other. Centres, radii and outlines are worked out from the Transform at each call, while a
 * WorldShape is a snapshot that does not follow later movement. Its circle flag selects the test
 * in shapesOverlap(): circle with circle, circle with polygon, or polygon with polygon.
 */
#include "platform/physics/collider2d.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

Vec2 toWorld(const Transform& t, Vec2 local) {
  return t.localToWorld().transformPoint(Vec3{local}).xy();
}

float cross2(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Even-odd test; works for concave outlines too.
bool pointInPolygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool inside = false;
  const std::size_t n = poly.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    // True only when the edge's ends lie on different sides of p's height, with an end exactly at
    // that height counted as below. A shared vertex is therefore not counted twice, and a
    // horizontal edge never reaches the division.
    if ((a.y > p.y) != (b.y > p.y)) {
      const float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

bool segmentsIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
  const Vec2 r = p2 - p1, s = q2 - q1;
  const float d = cross2(r, s);
  const Vec2 qp = q1 - p1;
  if (std::fabs(d) < 1e-12f) return false;  // parallel: containment tests catch overlaps
  // Solves p1 + r * t = q1 + s * u; both values within 0 to 1 means that the segments meet, end
  // points included.
  const float t = cross2(qp, s) / d, u = cross2(qp, r) / d;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // An edge of zero length is treated as the point a.
  float t = len2 > 0 ? (ap.x * ab.x + ap.y * ab.y) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return (p - (a + ab * t)).length();
}

bool polygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  if (a.size() < 3 || b.size() < 3) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (segmentsIntersect(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    }
  }
  // With no edges crossing, the polygons are either apart or one is wholly inside the other, so
  // testing one vertex of each is enough.
  return pointInPolygon(a, b[0]) || pointInPolygon(b, a[0]);
}

bool circlePolygonOverlap(Vec2 c, float r, const std::vector<Vec2>& poly) {
  if (poly.size() < 3) return false;
  // Needed for a circle deep inside: radius 1 in the middle of a 10 by 10 square is 5 from every
  // edge, so the edge loop alone would miss it.
  if (pointInPolygon(poly, c)) return true;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    if (distanceToSegment(c, poly[i], poly[(i + 1) % poly.size()]) <= r) return true;
  }
  return false;
}

}  // namespace

Vec2 Collider2D::worldCenter() const {
  return toWorld(transform(), offset);
}

bool Collider2D::overlapsPoint(Vec2 p) const {
  if (isCircle()) return (p - worldCenter()).length() <= worldRadius();
  return pointInPolygon(worldPolygon(), p);
}

WorldShape Collider2D::worldShape() const {
  WorldShape s;
  s.circle = isCircle();
  if (s.circle) {
    s.center = worldCenter();
    s.radius = worldRadius();
  } else {
    s.polygon = worldPolygon();
  }
  return s;
}

bool shapesOverlap(const WorldShape& a, const WorldShape& b) {
  // Touching counts as overlap: radii 1 and 2 with centres 3 apart give true.
  if (a.circle && b.circle) return (a.center - b.center).length() <= a.radius + b.radius;
  if (a.circle) return circlePolygonOverlap(a.center, a.radius, b.polygon);
  if (b.circle) return circlePolygonOverlap(b.center, b.radius, a.polygon);
  return polygonsOverlap(a.polygon, b.polygon);
}

std::vector<Vec2> BoxCollider2D::worldPolygon() const {
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Transform& t = transform();
  // Each corner is transformed by itself, so a rotated box gives a rotated outline rather than an
  // axis-aligned one.
  return {toWorld(t, {offset.x - hx, offset.y - hy}), toWorld(t, {offset.x + hx, offset.y - hy}),
          toWorld(t, {offset.x + hx, offset.y + hy}), toWorld(t, {offset.x - hx, offset.y + hy})};
}

Vec2 CircleCollider2D::worldCenter() const {
  return toWorld(transform(), offset);
}

float CircleCollider2D::worldRadius() const {
  const Vec3 s = transform().lossyScale();
  // The shape stays a circle under uneven scale by taking the larger axis; fabs keeps a mirrored
  // object's radius positive. Radius 0.5 at scale (-2, 1) gives 1.
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

std::vector<Vec2> CircleCollider2D::worldPolygon() const {
  std::vector<Vec2> out;
  const Vec2 c = worldCenter();
  const float r = worldRadius();
  // The 16 corners lie on the circle, so the outline falls slightly inside it between them;
  // shapesOverlap() uses the exact centre and radius instead.
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f * 2 / 16;
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return out;
}

std::vector<Vec2> PolygonCollider2D::worldPolygon() const {
  std::vector<Vec2> out;
  out.reserve(points.size());
  const Transform& t = transform();
  // The offset is added before the transform, so it turns and scales with the object.
  for (Vec2 p : points) out.push_back(toWorld(t, p + offset));
  return out;
}

}  // namespace eng
