#pragma once
// An arrow of the hand selection carousel. Both arrows share the carousel position `Count`; the
// advancing arrow (`Front_move`) turns it forward 0 → 3, the other one back 3 → 0, and only the
// arrow that can move is usable at the ends.

#include "platform/engine.h"

class Swipe_Script : public eng::Component {
 public:
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kBounceSeconds = 0.2f;
  static constexpr float kBackScale = 0.8f;
  static constexpr float kBackOpacity = 0.5f;
  static constexpr float kArrowRestScale = 0.8f;

  // Carousel position 0..3, shared by both arrows.
  static int Count;

  // Start positions of the three items, taken at start-up; Pos2 is the front.
  eng::Vec2 Pos1{}, Pos2{}, Pos3{};
  eng::GameObject* Right_btn = nullptr;  // goes back; usable at position 3
  eng::GameObject* left_Btn = nullptr;   // advances; usable at position 0
  eng::GameObject* Obj1 = nullptr;
  eng::GameObject* Obj2 = nullptr;
  eng::GameObject* Obj3 = nullptr;
  // This arrow advances the carousel; otherwise it goes back.
  bool Front_move = false;
  eng::ParticleSystem* parti_1 = nullptr;
  eng::ParticleSystem* parti_2 = nullptr;
  eng::ParticleSystem* parti_3 = nullptr;

  // Where each item stands at carousel position `count` (1, 2 or 3 for Pos1..Pos3), and which
  // item (1..3) is in front.
  struct Layout {
    int slot[3];
    int front;
  };
  static Layout layoutAt(int count);

 protected:
  void onStart() override;
  void onPointerDown() override;

 private:
  void arrange(int count);
  void showFront(int front);
};
