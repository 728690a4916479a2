/*
 * Moves registered UI pieces between a portrait and a landscape place when the canvas changes
 * shape. Registration stores both places; a check at start and on each frame compares the canvas
 * with the remembered state and acts only when they differ. The pieces move first, then the
 * callbacks run in the order they were registered.
 */
#include "scenes/landscape_layout.h"

#include <utility>

#include "shell/play_shape.h"

namespace content {

bool isShortLandscape(const eng::UICanvas& canvas, const eng::Engine& engine) {
  const int w = engine.screenWidth(), h = engine.screenHeight();
  return h > 0 && static_cast<float>(w) / static_cast<float>(h) > play_shape::kWidest &&
         canvas.coversWindowAtMinScale();
}

// The portrait place is read from the piece as it stands now, so its anchor, position and size
// must be final before this call. The piece is kept as a plain pointer and must outlive its entry.
void LandscapeLayout::add(eng::UIElement& piece, const LandscapePlace& place) {
  const eng::Vec3 p = piece.transform().localPosition();
  const Place portrait{piece.anchor, {p.x, p.y}, piece.size};
  const Place landscape{place.anchor, place.offset, place.size.value_or(piece.size)};
  entries_.push_back({&piece, portrait, landscape});
  // A piece added while the canvas is already landscape takes its place at once.
  if (landscape_) put(piece, landscape);
}

void LandscapeLayout::onTurn(std::function<void(bool landscape)> turned) {
  if (landscape_) turned(true);
  turned_.push_back(std::move(turned));
}

void LandscapeLayout::put(eng::UIElement& piece, const Place& place) {
  const float z = piece.transform().localPosition().z;
  piece.anchor = place.anchor;
  piece.size = place.size;
  piece.transform().setLocalPosition({place.offset.x, place.offset.y, z});
}

void LandscapeLayout::apply() {
  const bool now = canvas != nullptr && isShortLandscape(*canvas, engine());
  if (now == landscape_) return;
  landscape_ = now;
  for (const Entry& e : entries_) put(*e.piece, now ? e.landscape : e.portrait);
  for (const auto& turned : turned_) turned(now);
}

LandscapeLayout& addLandscapeLayout(eng::Engine& engine, eng::UICanvas& canvas,
                                    const std::string& name) {
  canvas.minScale = kLandscapeMinScale;
  canvas.minScaleAspect = kLandscapeLeastAspect;
  auto& layout = engine.createObject(name).addComponent<LandscapeLayout>();
  layout.canvas = &canvas;
  return layout;
}

}  // namespace content
