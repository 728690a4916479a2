#pragma once
// A sound hook for animation clips: the clip calls "Ani_sound" at the frame it chooses.

#include "platform/engine.h"

class Anim_sound : public eng::Component {
 public:
  Anim_sound();
  void Ani_sound();
};
