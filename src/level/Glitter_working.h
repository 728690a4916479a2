#pragma once
// The glitter and sticker brush of the decorating stage: dragged over a hidden sticker of the set
// in play, the sticker fades in; enough stickers lock the brush, send it out and end the stage.

#include "level/tool_drag.h"

class Glitter_working : public ToolDrag {
 public:
  static Glitter_working* instance;

  bool target_lock = false;  // the stickers are done
  int count = 0;             // stickers placed
  bool one_time = false;     // the completion has started
  int Objects = 1;           // sticker set in play: 1, 2 or 3
  bool Objects3 = true;      // three stickers must be placed (one when false)

  eng::GameObject* Dots = nullptr;       // set 1
  eng::GameObject* Star_fish = nullptr;  // set 1
  eng::GameObject* flower = nullptr;     // set 1
  eng::GameObject* dots_ptrn = nullptr;  // set 2
  eng::GameObject* Cartoon = nullptr;    // set 3
  eng::GameObject* Fishes = nullptr;     // set 3
  eng::GameObject* fishes2 = nullptr;    // set 3
  eng::ParticleSystem* Completion_particles = nullptr;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onStart() override;
  void onFrame() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void onTriggerEnter(eng::GameObject& other) override;
};
