#pragma once
// Ends the nails' intro animation after 2.7 s and makes the nails touchable. A scene started
// while paused keeps its nails untouchable.

#include <vector>

#include "platform/engine.h"

class NailAnimation_script1 : public eng::Component {
 public:
  eng::Animator* Main_Ani = nullptr;
  std::vector<eng::Collider2D*> Nails;  // enabled, in order, when the intro ends

 protected:
  void onStart() override;
};
