#pragma once
// Shows each visited finger of the hand the way the player left it, beside the design record
// (Nail_Match, created before it): the stage's polish and the stickers noted in the finger's
// FingerWork, and no palette colour on a finger where none was picked (the record shows the
// colour number left over from another finger there, in the glitter list, which the player
// never chose).

#include <array>
#include <vector>

#include "platform/engine.h"

class Nail_Match;

class HandDesignTruth : public eng::Component {
 public:
  struct FingerShows {
    std::vector<eng::GameObject*> stagePolish;              // palette polish order
    std::array<std::vector<eng::GameObject*>, 3> stickers;  // by sticker set 1..3
  };
  Nail_Match* record = nullptr;
  std::array<FingerShows, 5> fingers;  // finger 1..5

 protected:
  void onStart() override;
};
