#pragma once
// The hand overview: tapping a finger zooms the hand onto it, records the chosen finger in
// statics that the finger scene and the design components read, and opens the finger scene.
// Coming back, the hand starts at the stored zoom and zooms out to the whole-hand view.

#include "platform/engine.h"

class Hand_working : public eng::Component {
 public:
  // Finger last tapped: 1 little, 2 ring, 3 middle, 4 index, 5 thumb; 0 none.
  static int myhand_tap;
  // Visit flags: the finger with that number was tapped since the last reset.
  static bool Hand1, Hand2, Hand3, Hand4, Hand5;
  // The finger being worked on now; cleared when the hand overview starts again.
  static bool lil_fingr, ring_fingr, middle_fingr, left_fingr, thumb_fingr;
  // The zoom of the finger last tapped.
  static eng::Vec2 lil_Scale;
  static eng::Vec2 lil_move;
  static eng::Vec3 lil_rotation;
  static bool Bk_pos;  // entered before: the next entry zooms out from the stored zoom
  static int counter;  // finger taps since the last reset

  // Finger 1..5's visit flag (HandN) and current-finger flag; any other number gives a scratch
  // flag, reset on each call, so a bad number reads false and writes nowhere that matters.
  static bool& visitFlag(int finger);
  static bool& currentFlag(int finger);

  eng::GameObject* White_Image = nullptr;
  eng::GameObject* Hand = nullptr;
  eng::GameObject* Finger = nullptr;
  eng::GameObject* Bar = nullptr;
  eng::GameObject* Back_btn = nullptr;
  eng::GameObject* backing_btn = nullptr;
  eng::GameObject* camera_btn = nullptr;

  // Inspection copies.
  eng::Vec2 show_scale{};
  eng::Vec2 show_move{};
  eng::Vec3 show_rotate{};
  bool shoW_Bk_pos = false;

  Hand_working();
  void set_pos();
  void reset_pos();
  void wait_for_WhiteImg_off();
  void wait_for_WhtImg_off();
  void wait_for_counter();

 protected:
  void onStart() override;
  void onFrame() override;

 private:
  void tapFinger(const std::string& name);
  void tapBack();
};
