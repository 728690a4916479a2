#pragma once
// Ends a scene's intro animation after 4.35 s, leaving its objects in their final pose.

#include "platform/engine.h"

class Animation_script : public eng::Component {
 public:
  eng::Animator* Main_Ani = nullptr;

  Animation_script();
  void sound_ani();  // called by the intro clip

 protected:
  void onStart() override;
};
