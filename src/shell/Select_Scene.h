#pragma once
// A hand on the selection carousel: touching it (only the front hand's collider is on) starts
// that hand's level through the loading screen; a `special` hand clears the hand progress first.

#include "platform/engine.h"

class Select_Scene : public eng::Component {
 public:
  static constexpr float kLoadDelaySeconds = 0.3f;

  // The item created last.
  static Select_Scene* instance;

  int Scene_lvl = 4;  // the scene this hand opens
  bool special = false;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onPointerDown() override;
};
