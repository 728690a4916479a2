#pragma once
// Keeps the glitter wand's stickers between the palette's layers and its jewels. The palette
// orders what it shows as it shows it (a colour at its `sort_order`, a pattern 9 above it, a
// jewel 10 above), so a fixed order cannot sit below every jewel and above every colour: the
// stickers follow it each frame, just under the jewel on the nail, or with the patterns when no
// jewel shows (made after them, they draw above a pattern of the same order).

#include <vector>

#include "platform/engine.h"

class StickerOrder : public eng::Component {
 public:
  std::vector<eng::Renderer*> stickers;
  std::vector<eng::GameObject*> jewels;  // the palette's jewels on the nail

 protected:
  void onFrame() override;
};
