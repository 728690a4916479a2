/*
 * Picks one of two nail shapes by the drawn variant, read from the reference when the delay set in
 * onStart runs out.
 */
#include "design/Random_Nail_Main.h"

#include "design/Random_reference.h"
#include "design/design_messages.h"

Random_Nail_Main* Random_Nail_Main::instance = nullptr;

namespace {

eng::StaticReset resetStatics([] { Random_Nail_Main::instance = nullptr; });

constexpr int kCutVariant = 2;

}  // namespace

void Random_Nail_Main::onCreate() {
  instance = this;
  bindOperation("Main_Nails", [this] { Main_Nails(); });
}

void Random_Nail_Main::onStart() {
  callLater("Main_Nails", kShowDelay);
}

void Random_Nail_Main::onDestroy() {
  if (instance == this) instance = nullptr;
}

void Random_Nail_Main::Main_Nails() {
  if (!Random_reference::instance) {
    eng::Log::warning(msg::NoReferenceForShape, name());
    return;
  }
  const bool cut = Random_reference::instance->temp == kCutVariant;
  // Both shapes are set on each call, so a second call corrects an earlier state: variant 2 hides
  // Curve and shows Cut.
  if (Curve) Curve->setActive(!cut);
  if (Cut) Cut->setActive(cut);
}
