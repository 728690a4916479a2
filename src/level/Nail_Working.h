#pragma once
// The nail clipper of the clipping stage: each contact with the next piece of the overhang drops
// that piece and unlocks the one after it; the last piece sends the clipper out and ends the stage.
//
// A piece falls only when the clipper touches it: a piece that unlocks under the body of a clipper
// held still waits until the clipper moves while still over it (otherwise pieces fell by
// themselves as they unlocked under the held clipper); one held with its blades on the piece
// clips it when it unlocks. One drag can take every piece in turn.

#include <array>

#include "level/tool_drag.h"

class Nail_Working : public ToolDrag {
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
  void onTriggerExit(eng::GameObject& other) override;

 private:
  bool gateOpen() const;
  void clip(eng::GameObject& piece, eng::GameObject* next);
  void slideOutDone();
  void contact(eng::GameObject& other);
  std::array<bool, 5> clipped_{};  // by piece index of the variant in play
  // A piece that came under the clipper while it stood still, and where the clipper was then.
  eng::Weak<eng::GameObject> waiting_;
  eng::Vec3 waitingFrom_{};
  eng::Vec3 frameStart_{};  // where the clipper was when this frame began
};
