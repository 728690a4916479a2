#include "scenes/landscape_layout.h"

#include "shell/play_shape.h"

namespace content {

bool isShortLandscape(const eng::UICanvas& canvas, const eng::Engine& engine) {
  const int w = engine.screenWidth(), h = engine.screenHeight();
  return h > 0 && static_cast<float>(w) / static_cast<float>(h) > play_shape::kWidest &&
         canvas.coversWindowAtMinScale();
}

void LandscapeLayout::add(eng::UIElement& piece, eng::Vec2 anchor, eng::Vec2 offset) {
  const eng::Vec3 p = piece.transform().localPosition();
  entries_.push_back({&piece, {piece.anchor, {p.x, p.y}}, {anchor, offset}});
  // A piece added while the canvas is already landscape takes its place at once.
  if (landscape_) {
    piece.anchor = anchor;
    piece.transform().setLocalPosition({offset.x, offset.y, p.z});
  }
}

void LandscapeLayout::apply() {
  const bool now = canvas != nullptr && isShortLandscape(*canvas, engine());
  if (now == landscape_) return;
  landscape_ = now;
  for (const Entry& e : entries_) {
    const Place& place = now ? e.landscape : e.portrait;
    const float z = e.piece->transform().localPosition().z;
    e.piece->anchor = place.anchor;
    e.piece->transform().setLocalPosition({place.offset.x, place.offset.y, z});
  }
}

}  // namespace content
