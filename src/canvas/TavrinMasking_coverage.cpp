// Coverage of the paint canvas: every 30th stamp the share of transparent pixels is published,
// and the canvas completes once when its threshold is reached.

#include <cmath>

#include "canvas/TavrinMasking.h"
#include "canvas/canvas_messages.h"
#include "canvas/kernels/transparent_count.h"

using namespace canvas;

void TavrinMasking::CheckAlphaPrecentage() {
  // Counts down through the whole int range like the game always has: a countdown set at or
  // below 0 by hand comes round to 0 only after wrapping.
  checkAlphaValue = static_cast<int>(static_cast<unsigned>(checkAlphaValue) - 1u);
  if (checkAlphaValue != 0) return;
  checkAlphaValue = 30;
  // Without a listener the count would change nothing, so it is not even taken.
  if (OnPrecentageAlphaChange.empty()) return;
  if (!countKnown_) resetCount(kernels::countTransparent(pixels().data(), pixels().size()));
  const float p = kernels::coveragePercent(transparent_, pixels().size());
  OnPrecentageAlphaChange.raise(p);
  TotalPainted = p;
  if (paintColor.a == 255) {
    // Revealing: done once at most this much is still transparent.
    if (p > Complete || std::isnan(p) || completed) return;
    revealCompletion();
  } else {
    // Hiding: done once at least this much is transparent, and then all of it is.
    if (p < Complete || std::isnan(p) || completed) return;
    eng::Log::info(msg::HideDone, name());
    ClearImageWithAlphaZero();
  }
  completed = true;
}

void TavrinMasking::revealCompletion() {
  ClearImageWithImage();
  eng::Log::info(msg::RevealDone, name());
  RevealCompleted.raise();
}
