#pragma once
// What a hand shows of a finger beyond the design record (design/hand_design_truth.h): hidden
// pictures of the stage's polish in each palette colour ("<finger>_polish_<k>_<name>_stage") and
// of the glitter wand's stickers ("<finger>_sticker_<name>", each where it sits on the close-up
// nail, at the hand's scale and turned with the finger). Used by every scene that shows a hand.

#include "design/hand_design_truth.h"
#include "platform/engine.h"
#include "scenes/hand_layout.h"

namespace content {

class SceneKit;

void addStageShows(SceneKit& kit, eng::GameObject& hand, const FingerLayout& finger,
                   int polishOrder, int stickerOrder, HandDesignTruth::FingerShows& shows);

}  // namespace content
