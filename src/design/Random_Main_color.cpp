#include "design/Random_Main_color.h"

#include "design/Random_reference.h"
#include "design/design_support.h"

Random_Main_color* Random_Main_color::instance = nullptr;

namespace {

eng::StaticReset resetStatics([] { Random_Main_color::instance = nullptr; });

// Shows or hides the icon of the drawn variant; an empty list shows no icon.
void setIconActive(const std::vector<eng::GameObject*>& icons, bool active) {
  if (icons.empty()) return;
  if (!Random_reference::instance) {
    eng::Log::warning("no reference design to show the icon of");
    return;
  }
  design::setEntryActive(icons, "ref_icons", Random_reference::instance->temp, active);
}

}  // namespace

void Random_Main_color::onCreate() {
  instance = this;
  bindOperation("sprite_on", [this] { sprite_on(); });
}

void Random_Main_color::onStart() {
  callLater("sprite_on", kShowDelay);
}

void Random_Main_color::onDestroy() {
  if (instance == this) instance = nullptr;
}

void Random_Main_color::sprite_on() {
  setIconActive(ref_icons, true);
}

void Random_Main_color::sprite_off() {
  setIconActive(ref_icons, false);
}
