#pragma once
// The replay of a finger's earlier design in a scene of the finger's visit (the finger scene,
// the white-flash scene). At start-up it refreshes its copies of the records of `Nail_Match`;
// on the first visit of the current finger in this hand it hides the entries those numbers point
// at and marks the finger visited, on later visits it shows them. The start-up runs while
// paused as well.

#include <vector>

#include "design/design_support.h"
#include "platform/engine.h"

class Nail_color_stored : public eng::Component {
 public:
  static constexpr float kParticleDelay = 0.5f;  // game seconds
  static constexpr float kLeaveDelay = 0.2f;     // game seconds

  // Finger N's recorded numbers, refreshed at start-up (never reset).
  static int hand_1_done_store, hand_2_done_store, hand_3_done_store, hand_4_done_store,
      hand_5_done_store;
  static int ptrn_1_done_store, ptrn_2_done_store, ptrn_3_done_store, ptrn_4_done_store,
      ptrn_5_done_store;
  static int ring_1_done_store, ring_2_done_store, ring_3_done_store, ring_4_done_store,
      ring_5_done_store;
  // Finger N's first visit in this hand has been handled.
  static bool one_time1, one_time2, one_time3, one_time4, one_time5;

  // The statics of finger 1..5 by number; any other number gives a scratch value that is
  // reset on each call.
  static int& handStore(int finger);
  static int& ptrnStore(int finger);
  static int& ringStore(int finger);
  static bool& oneTime(int finger);

  // ---- display lists of the scene: entry k shows item k on this scene's finger
  std::vector<eng::GameObject*> Colors_Matching1, Colors_Matching2, Colors_Matching3,
      Colors_Matching4, Colors_Matching5;  // polish colour k
  std::vector<eng::GameObject*> Gli_Colors_Matching1, Gli_Colors_Matching2, Gli_Colors_Matching3,
      Gli_Colors_Matching4, Gli_Colors_Matching5;  // glitter colour k
  std::vector<eng::GameObject*> ptrn_Colors_Matching1, ptrn_Colors_Matching2, ptrn_Colors_Matching3,
      ptrn_Colors_Matching4, ptrn_Colors_Matching5;  // pattern k
  std::vector<eng::GameObject*> ring_Colors_Matching1, ring_Colors_Matching2, ring_Colors_Matching3,
      ring_Colors_Matching4, ring_Colors_Matching5;  // jewel k
  // Finger 1..5's display lists (empty scratch lists for any other number).
  design::FingerLists fingerLists(int finger);

  // Refreshes finger `myhand_tap`'s colour copy; schedules sound 7 when that finger is not the
  // current one. Does nothing while paused.
  void Colors_Match();
  void Particle_working();  // sound 7
  // Sound 8, then after 0.2 s of game time through the loading screen to hand selection.
  void load_scene();

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  design::EntrySwitch entries_;
};
