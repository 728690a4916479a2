#include "scenes/sticker_order.h"

#include "design/NailsDes_OnOff.h"

namespace {

// Where the palette puts a pattern above its latest colour.
constexpr int kPatternAboveColour = 9;

}  // namespace

void StickerOrder::onFrame() {
  int order = NailsDes_OnOff::sort_order + kPatternAboveColour;
  for (const eng::GameObject* jewel : jewels) {
    if (jewel == nullptr || !jewel->activeSelf()) continue;
    if (const auto* r = jewel->getComponent<eng::Renderer>()) order = r->sortingOrder - 1;
  }
  for (eng::Renderer* sticker : stickers)
    if (sticker != nullptr) sticker->sortingOrder = order;
}
