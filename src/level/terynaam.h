#pragma once
// The coverage listener of a paint canvas that must complete: a canvas evaluates completion only
// while someone listens to its coverage, so this sits on the canvas object and listens while it
// is enabled.

#include "canvas/TavrinMasking.h"
#include "platform/engine.h"

class terynaam : public eng::Component {
 public:
  // Hears the covered percentage; completion needs only that someone listens.
  void koibnaam(float per);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  eng::Weak<TavrinMasking> canvas_;  // the canvas listened to, while enabled
};
