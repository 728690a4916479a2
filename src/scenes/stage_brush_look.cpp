#include "scenes/stage_brush_look.h"

#include "design/Random_reference.h"

// Checked every frame rather than once: the reference draws in its own start-up, which may come
// before or after this component's, and a redraw (a new variant) is followed at once.
void StageBrushLook::onFrame() {
  const Random_reference* reference = Random_reference::instance;
  if (brush == nullptr || reference == nullptr) return;
  const int variant = reference->temp;
  if (variant == shown_ || variant < 0 || variant >= kVariants) return;
  brush->sprite = looks[static_cast<std::size_t>(variant)];
  shown_ = variant;
}
