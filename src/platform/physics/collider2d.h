#pragma once
// 2D colliders: box, circle and polygon in the object's local space (the transform's position,
// rotation about z and scale place them in the world). A disabled collider (or one on a hidden
// object) takes part in nothing. Overlaps involving at least one trigger produce trigger
// enter / exit events, delivered to every component of both objects after the physics step.
// Disabling a collider, hiding or destroying its object ends its overlaps with exit events.

#include <vector>

#include "platform/core/object.h"

namespace eng {

// A collider placed in the world: a circle, or an outline.
struct WorldShape {
  bool circle = false;
  Vec2 center{};
  float radius = 0;
  std::vector<Vec2> polygon;
};
bool shapesOverlap(const WorldShape& a, const WorldShape& b);

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset{};
  // The collider's outline in world space (circles: centre and radius instead).
  virtual std::vector<Vec2> worldPolygon() const = 0;
  virtual bool isCircle() const { return false; }
  virtual Vec2 worldCenter() const;
  virtual float worldRadius() const { return 0; }
  WorldShape worldShape() const;
  bool overlapsPoint(Vec2 world) const;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  std::vector<Vec2> worldPolygon() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  std::vector<Vec2> worldPolygon() const override;  // a 16-gon approximation (for drawing)
  bool isCircle() const override { return true; }
  Vec2 worldCenter() const override;
  float worldRadius() const override;  // radius × the larger of |scale x|, |scale y|
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;  // local, in order around the outline (convex or not)
  std::vector<Vec2> worldPolygon() const override;
};

}  // namespace eng
