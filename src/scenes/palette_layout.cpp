/*
 * Switches palette elements between a compact and a tall place by the canvas's height, touching
 * them only on the first arrangement or when the height crosses the limit.
 */
#include "scenes/palette_layout.h"

namespace content::finger {

void PaletteLayout::add(eng::UIElement& element, Place compact, Place tall) {
  entries_.push_back({eng::Weak<eng::UIElement>(&element), compact, tall});
  const Place& now = tall_ ? tall : compact;
  element.transform().setLocalPosition({now.position.x, now.position.y, 0});
  element.size = now.size;
}

void PaletteLayout::arrange() {
  // The first entry's canvas decides for all entries, so they belong on one canvas. Without it
  // nothing changes and a later call can still arrange.
  eng::UICanvas* canvas =
      entries_.empty() || !entries_.front().element ? nullptr : entries_.front().element->canvas();
  if (canvas == nullptr) return;
  const bool tall = canvas->canvasRect().h >= kTallCanvasHeight;
  if (arranged_ && tall == tall_) return;
  arranged_ = true;
  tall_ = tall;
  for (const Entry& e : entries_) {
    if (!e.element) continue;
    const Place& p = tall ? e.tall : e.compact;
    e.element->transform().setLocalPosition({p.position.x, p.position.y, 0});
    e.element->size = p.size;
  }
}

}  // namespace content::finger
