/*
 * Counts the visit flags afresh at the start and on every frame, so the hint needs no notice of
 * changes.
 */
#include "scenes/hand_overview_hint.h"

#include "level/Hand_working.h"

namespace content {

std::string HandHint::forProgress() {
  int done = 0;
  for (int finger = 1; finger <= 5; ++finger) done += Hand_working::visitFlag(finger) ? 1 : 0;
  if (done == 0) return kFirst;
  return done == 5 ? kAllDone : kAnother;
}

void HandHint::show() {
  if (text != nullptr) text->text = forProgress();
}

}  // namespace content
