#pragma once
// Keeps the current finger's FingerWork (design/finger_work.h) while the finger scene runs, and
// makes a later visit's replay show the nail the way the player left it.
//
// - It must start before the scene's Nail_color_stored (created before it): a finger's first
//   visit in a hand, which that component marks, starts the finger's entry afresh.
// - The stage's polish is noted once its stage is painted, the stickers once they are placed, a
//   palette colour as soon as one of its layers shows on the nail.
// - On a later visit the replay shows the stage's earlier polish, and no palette colour on a
//   finger where none was picked (the record's left-over colour number would show a glitter
//   that was never chosen).

#include <array>
#include <vector>

#include "platform/engine.h"

class FingerWorkRecorder : public eng::Component {
 public:
  std::array<int, 3> variantPolish{};           // palette polish number of each variant's polish
  std::vector<eng::GameObject*> colourLayers;   // the palette's polish and glitter layers
  std::vector<eng::GameObject*> replayPolish;   // the replay's polish layers, palette order
  std::vector<eng::GameObject*> replayGlitter;  // the replay's glitter layers

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  void mendReplay();
  int finger_ = 0;
  bool revisit_ = false;
  bool replayMended_ = false;
};
