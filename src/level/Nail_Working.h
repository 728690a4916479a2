#pragma once
// The nail clipper of the clipping stage: each contact with the next piece of the overhang drops
// that piece and unlocks the one after it; the last piece sends the clipper out and ends the stage.

#include <array>

#include "level/Tool_Drag.h"

class Nail_Working : public Tool_Drag {
 public:
  static Nail_Working* instance;

  int count = 0;        // pieces clipped
  bool cutted = false;  // false: four pieces Cut1..Cut4; true: five pieces cutted1..cutted5
  eng::GameObject* Cut1 = nullptr;
  eng::GameObject* Cut2 = nullptr;
  eng::GameObject* Cut3 = nullptr;
  eng::GameObject* Cut4 = nullptr;
  eng::GameObject* cutted1 = nullptr;
  eng::GameObject* cutted2 = nullptr;
  eng::GameObject* cutted3 = nullptr;
  eng::GameObject* cutted4 = nullptr;
  eng::GameObject* cutted5 = nullptr;
  bool one_time = false;  // the completion has run
  eng::ParticleSystem* Completion_particles = nullptr;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onStart() override;
  void onFrame() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void onTriggerEnter(eng::GameObject& other) override;

 private:
  bool gateOpen() const;
  void clip(eng::GameObject& piece, eng::GameObject* next);
  void slideOutDone();
  std::array<bool, 5> clipped_{};  // by piece index of the variant in play
};
