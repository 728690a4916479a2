#pragma once
// Publishes one paint canvas for code that has no reference of its own.

#include "canvas/TavrinMasking.h"
#include "platform/engine.h"

class TavrinMaskingManager : public eng::Component {
 public:
  static eng::Weak<TavrinMaskingManager> instance;  // the manager that started last
  static eng::Weak<TavrinMasking> tavrinMasking;    // the published canvas
  TavrinMasking* TavrinMaskingReference = nullptr;  // setting: the canvas to publish

  static void SetTavrinMaskingLayer(TavrinMasking* x);

 protected:
  void onStart() override;
};
