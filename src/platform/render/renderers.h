#pragma once
// Components that draw in the world: sprites, textured meshes and two-point lines.
// Draw order within a camera: sortingOrder, then creation order.

#include <array>

#include "platform/core/object.h"
#include "platform/render/texture.h"

namespace eng {

// Shared base: a sorting order and the world bounds of what it draws.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  virtual Bounds worldBounds() const = 0;
};

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color;  // tint; alpha 0..1
  bool flipX = false, flipY = false;
  Bounds worldBounds() const override;
};

class MeshFilter : public Component {
 public:
  MeshPtr mesh;
};

// Draws the MeshFilter's mesh on the same object with the material's "_MainTex".
class MeshRenderer : public Renderer {
 public:
  MaterialPtr material = std::make_shared<Material>();
  Bounds worldBounds() const override;
};

class LineRenderer : public Renderer {
 public:
  std::array<Vec3, 2> positions{};  // world positions
  Color startColor, endColor;
  float startWidth = 0.1f, endWidth = 0.1f;
  void setPosition(int index, Vec3 p) {
    if (index >= 0 && index < 2) positions[static_cast<std::size_t>(index)] = p;
  }
  Bounds worldBounds() const override;
};

}  // namespace eng
