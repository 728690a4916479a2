/*
 * Subscribes an empty handler to the canvas on its own object while enabled, and remembers that
 * canvas so that onDisable() unsubscribes from the same one.
 */
#include "level/terynaam.h"

#include "level/level_messages.h"

void terynaam::koibnaam(float /*per*/) {}

void terynaam::onEnable() {
  TavrinMasking* canvas = gameObject().getComponent<TavrinMasking>();
  canvas_ = canvas;
  if (canvas == nullptr) {
    eng::Log::warning(msg::TerynaamNoCanvas, gameObject().name());
    return;
  }
  canvas->OnPrecentageAlphaChange.add(this, &terynaam::koibnaam);
}

void terynaam::onDisable() {
  // Null when onEnable() found no canvas.
  if (TavrinMasking* canvas = canvas_.get())
    canvas->OnPrecentageAlphaChange.remove(this, &terynaam::koibnaam);
  canvas_ = {};
}
