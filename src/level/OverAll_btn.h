#pragma once
// A tool icon of the finger scene: touching it slides its tool into the working position, dims
// the icon for the rest of the visit and hides the icon's hint effect.

#include "level/State_Control.h"
#include "platform/engine.h"

class OverAll_btn : public eng::Component {
 public:
  int Number = 0;  // 1 clipper, 2 polish brush, 3 glitter brush
  int show_number = 0;
  eng::GameObject* Nail_cutter = nullptr;
  eng::GameObject* Paint_brush = nullptr;
  eng::GameObject* Glitter_brush = nullptr;
  eng::GameObject* Nail_icon = nullptr;
  eng::GameObject* Paint_brush_icon = nullptr;
  eng::GameObject* Glitter_icon = nullptr;

 protected:
  void onFrame() override;
  void onPointerDown() override;

 private:
  void slideIn(eng::GameObject* tool, eng::GameObject* icon,
               eng::ParticleSystem* State_Control::*hint);
};
