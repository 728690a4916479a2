#pragma once
// Shows the nail shape of the reference variant 0.05 s (game time) after start-up: the rounded
// `Curve` for variants 0 and 1, the `Cut` shape for variant 2.

#include "platform/engine.h"

class Random_Nail_Main : public eng::Component {
 public:
  static constexpr float kShowDelay = 0.05f;

  static Random_Nail_Main* instance;  // null when the scene has none

  eng::GameObject* Curve = nullptr;
  eng::GameObject* Cut = nullptr;

  void Main_Nails();  // reads Random_reference::instance->temp

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
};
