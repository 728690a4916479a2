#pragma once
// The design pictures of the hand overview: for every finger, one hidden picture per palette item
// (polish and glitter colours, patterns, jewels) laid on that finger's nail, in the display lists
// of the scene's design record `Nail_Match`, and the sparkle it plays when a design shows.

#include "platform/engine.h"

class Nail_Match;

namespace content {

class SceneKit;

// Draw order on the hand: the hand itself is drawn at this order, the designs above it.
constexpr int kHandOrder = 0;

// Creates "Nail_Match" with its twenty display lists on `hand` and its sparkle, then
// "HandDesignTruth" with the stage's polish and the stickers of every finger.
Nail_Match& addDesignRecord(SceneKit& kit, eng::GameObject& hand);

}  // namespace content
