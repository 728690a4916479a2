#pragma once
// Shows each visited finger of a hand the way the player left it, beside the design record
// (created before it, so its start-up runs after the record's): the stage's polish and the
// stickers noted in the finger's FingerWork, and no palette colour on a finger where none was
// picked (the record shows the colour number left over from another finger there, in the glitter
// list, which the player never chose). Entries the finger scene never kept change nothing.

#include <array>
#include <vector>

#include "platform/engine.h"

class HandDesignTruth : public eng::Component {
 public:
  using List = std::vector<eng::GameObject*>;
  struct FingerShows {
    List stagePolish;              // palette polish order
    std::array<List, 3> stickers;  // by sticker set 1..3
    // The record's colour and glitter lists of this finger (owned by the record components),
    // hidden where no colour was picked.
    std::vector<List*> colourLists;
  };
  std::array<FingerShows, 5> fingers;  // finger 1..5

 protected:
  void onStart() override;
};
