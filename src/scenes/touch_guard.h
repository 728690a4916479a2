#pragma once
// A panel that does not pause play but lies over touchable world objects (the share panel over
// the hand) carries a guard: while the panel is shown, the guarded colliders take no touches, so
// a press on the panel never also reaches the hand beneath it.

#include <vector>

#include "platform/engine.h"

namespace content {

class TouchGuard : public eng::Component {
 public:
  // Weak: at scene teardown the colliders may go before the panel does.
  std::vector<eng::Weak<eng::Collider2D>> colliders;

 protected:
  void onEnable() override { setGuarded(true); }
  void onDisable() override { setGuarded(false); }

 private:
  void setGuarded(bool guarded) {
    for (const eng::Weak<eng::Collider2D>& c : colliders) {
      if (c) c->setEnabled(!guarded);
    }
  }
};

}  // namespace content
