#pragma once
// Joins a nail canvas's stamps into one stroke, however fast the brush moves.
//
// It sits on the canvas object after the TavrinMasking and, in the frames the canvas stamped a
// new position, draws the canvas's own line from the previous position to the new one: the same
// DrawLine that `connectBrushStokes` would draw, at the same positions, so the canvas's bytes are
// exactly those of a canvas that joins its strokes. The canvas itself keeps `connectBrushStokes`
// clear, which keeps its start-up warning about wrapping mesh borders (a quad has none) out of
// every finger scene's log. Only the pointer path is joined (the nail canvases do not read the
// touches). The joined segment is uploaded with the canvas's next frame.

#include "canvas/TavrinMasking.h"
#include "platform/engine.h"

class StrokeJoin : public eng::Component {
 protected:
  void onEnable() override;
  void onFrame() override;

 private:
  eng::Weak<TavrinMasking> canvas_;
  eng::Vec2 lastStamp_{};  // the canvas's pixelUV as this component last saw it
};
