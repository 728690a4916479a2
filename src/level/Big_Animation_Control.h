#pragma once
// Times the end of the finger scene's intro: 3.02 s after the scene starts the clipper becomes
// touchable and its icon's hint effect shows, which starts the player's work.

#include "platform/engine.h"

class Big_Animation_Control : public eng::Component {
 public:
  eng::Collider2D* Nail_cutter = nullptr;  // the clipper's collider

  Big_Animation_Control();
  void wait_for_ani();
  void sound_ani2();  // called by the intro clip

 protected:
  void onStart() override;
};
