#pragma once
// A nail layer of the finger scene drawn in the shape of the nail being worked on: the rounded
// picture, or the square one when the clipper works on the five-piece overhang of the cut nail
// (the reference decides which when the scene starts). A layer whose picture does not depend on
// the nail gives the same picture for both. The layer takes its picture when it is first shown,
// which is always after the reference was drawn, so the layers a visit never shows load nothing.
// On a paint canvas it sits before the canvas on the object, so the canvas finds the picture at
// its start-up, and it sets the canvas's completion threshold for that picture.

#include <string>

#include "platform/engine.h"

namespace content {

class NailShapeLayer : public eng::Component {
 public:
  std::string curveArt;  // picture for the rounded nail, e.g. "nails/polish/curve_0_red"
  std::string cutArt;    // picture for the square nail
  // Share of the picture's visible pixels a canvas on this layer needs revealed to complete.
  float revealFraction = 0.8f;

  // The shape of the nail in play: true for the square (cut) nail.
  static bool cutNailInPlay();

 protected:
  void onCreate() override;
};

}  // namespace content
