#pragma once
// Shows the icon of the reference variant 0.05 s (game time) after start-up, so that it follows
// the draw of `Random_reference` whichever of the two starts first.

#include <vector>

#include "design/design_support.h"
#include "platform/engine.h"

class Random_Main_color : public eng::Component {
 public:
  static constexpr float kShowDelay = 0.05f;

  static Random_Main_color* instance;  // null when the scene has none

  std::vector<eng::GameObject*> ref_icons;  // one icon per variant; may be empty

  void sprite_on();   // shows the icon of Random_reference::instance->temp
  void sprite_off();  // hides it

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void setIconActive(bool active);
  design::EntrySwitch icons_;
};
