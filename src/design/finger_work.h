#pragma once
// What the player made on each finger beyond the palette's selection numbers, which are all the
// design record keeps: the stage's polish (the reference's main colour, once painted), the
// stickers the glitter wand placed, and whether a palette colour was picked on the finger at
// all. The hand overview and a later visit use it to show the nail the way the player left it:
// the stage's polish and stickers as well as the palette's layers, and no palette colour on a
// finger where none was picked (the record would otherwise show the colour number left over
// from another finger, in the glitter list).
//
// A finger's entry starts afresh at its first visit in a hand. An entry the finger scene never
// kept (`known` false) changes nothing that is shown.

namespace design {

struct FingerWork {
  bool known = false;         // the finger scene kept this entry during this hand
  int stagePolish = -1;       // palette polish number of the stage's painted polish; -1 none
  int stickerSet = 0;         // sticker set placed (1..3); 0 none
  bool colourPicked = false;  // a palette colour was picked on this finger during this hand
};

// Finger 1..5's entry; a scratch entry, reset on each call, for any other number.
FingerWork& fingerWork(int finger);

}  // namespace design
