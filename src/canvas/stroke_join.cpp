#include "canvas/stroke_join.h"

#include "canvas/canvas_messages.h"

void StrokeJoin::onEnable() {
  if (!canvas_) canvas_ = eng::Weak<TavrinMasking>(gameObject().getComponent<TavrinMasking>());
  if (const TavrinMasking* canvas = canvas_.get()) {
    lastStamp_ = canvas->pixelUV;
  } else {
    eng::Log::warning(msg::StrokeJoinWithoutCanvas, name());
  }
}

void StrokeJoin::onFrame() {
  TavrinMasking* canvas = canvas_.get();
  if (canvas == nullptr || !canvas->isActiveAndEnabled() || TavrinMasking::stopTouch) return;
  if (canvas->enableTouch || canvas->connectBrushStokes) return;  // nothing to add
  const eng::Vec2 stamp = canvas->pixelUV;
  const bool moved = stamp.x != lastStamp_.x || stamp.y != lastStamp_.y;
  lastStamp_ = stamp;
  // The canvas moves pixelUV only when it stamps; a brush held still adds nothing to join.
  if (!moved) return;
  canvas->DrawLine(canvas->pixelUVOld, stamp);
  canvas->textureNeedsUpdate = true;
}
