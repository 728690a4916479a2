/*
 * Switches on the icon at the index of the drawn variant after a delay, and switches it off again
 * through sprite_off; both read the variant at the moment of the call.
 */
#include "design/Random_Main_color.h"

#include "design/Random_reference.h"
#include "design/design_messages.h"
#include "design/design_support.h"

Random_Main_color* Random_Main_color::instance = nullptr;

namespace {

eng::StaticReset resetStatics([] { Random_Main_color::instance = nullptr; });

}  // namespace

void Random_Main_color::onCreate() {
  instance = this;
  bindOperation("sprite_on", [this] { sprite_on(); });
}

void Random_Main_color::onStart() {
  callLater("sprite_on", kShowDelay);
}

void Random_Main_color::onDestroy() {
  // Another component may have taken the pointer since, so only its current holder clears it.
  if (instance == this) instance = nullptr;
}

void Random_Main_color::sprite_on() {
  setIconActive(true);
}

void Random_Main_color::sprite_off() {
  setIconActive(false);
}

void Random_Main_color::setIconActive(bool active) {
  if (ref_icons.empty()) return;  // a scene without icons shows none
  if (!Random_reference::instance) {
    eng::Log::warning(msg::NoReferenceForIcon, name());
    return;
  }
  icons_.set(ref_icons, "ref_icons", Random_reference::instance->temp, active);
}
