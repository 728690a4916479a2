/*
 * Publishes one canvas through static weak references. Starting without an assigned canvas logs an
 * error yet still overwrites both references, so the latest start decides until
 * SetTavrinMaskingLayer replaces the canvas.
 */
#include "canvas/TavrinMaskingManager.h"

#include "canvas/canvas_messages.h"

eng::Weak<TavrinMaskingManager> TavrinMaskingManager::instance;
eng::Weak<TavrinMasking> TavrinMaskingManager::tavrinMasking;

namespace {

const eng::StaticReset resetStatics([] {
  TavrinMaskingManager::instance = {};
  TavrinMaskingManager::tavrinMasking = {};
});

}  // namespace

void TavrinMaskingManager::onStart() {
  if (TavrinMaskingReference == nullptr) {
    eng::Log::error(msg::NoCanvasAssigned, {name()}, name());
  }
  instance = eng::Weak<TavrinMaskingManager>(this);
  tavrinMasking = eng::Weak<TavrinMasking>(TavrinMaskingReference);
}

void TavrinMaskingManager::SetTavrinMaskingLayer(TavrinMasking* x) {
  tavrinMasking = eng::Weak<TavrinMasking>(x);
}
