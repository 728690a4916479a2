#pragma once
// The finger design record of the hand overview. When the overview starts after a finger was
// worked on, the palette's current selections become that finger's design: it is recorded (and
// copied for the replay of `Nail_color_stored`), shown on the finger with a sound and a particle
// effect 0.5 s later, and every other finger visited during this hand shows its recorded design.
// This component only ever shows display objects; it never hides one.
//
// Scene order: the overview's `Hand_working` must be created before this component, so that its
// start-up clears the current-finger flags first and the finger just finished is shown too.
//
// Finger numbers: 1 little finger, 2 ring finger, 3 middle finger, 4 index finger, 5 thumb.

#include <vector>

#include "design/design_support.h"
#include "platform/engine.h"

class Nail_Match : public eng::Component {
 public:
  static constexpr int kFingers = 5;
  static constexpr float kParticleDelay = 0.5f;  // game seconds
  static constexpr float kLeaveDelay = 0.2f;     // game seconds

  // ---- per-finger design flags, written by the palette (NailsDes_OnOff)
  // colorN: the last colour pick on finger N was a polish colour (false: glitter, or none).
  static bool color1, color2, color3, color4, color5;
  static bool ptrn1, ptrn2, ptrn3, ptrn4, ptrn5;  // finger N has received a pattern
  static bool ring1, ring2, ring3, ring4, ring5;  // finger N has received a jewel

  // ---- records (cleared for a new hand)
  static int hand_1_done, hand_2_done, hand_3_done, hand_4_done, hand_5_done;  // colour number
  static int ptrn_1_done, ptrn_2_done, ptrn_3_done, ptrn_4_done, ptrn_5_done;  // pattern number
  static int ring_1_done, ring_2_done, ring_3_done, ring_4_done, ring_5_done;  // jewel number
  // ---- copies of the records for the replay (kept for a new hand)
  static int store_hand1, store_hand2, store_hand3, store_hand4, store_hand5;
  static int Store_ptrn_1_done, Store_ptrn_2_done, Store_ptrn_3_done, Store_ptrn_4_done,
      Store_ptrn_5_done;
  static int Store_ring_1_done, Store_ring_2_done, Store_ring_3_done, Store_ring_4_done,
      Store_ring_5_done;
  static bool sound_one_time;  // cleared for a new hand; nothing else uses it

  // The statics of finger 1..5 by number; any other number gives a scratch value that is
  // reset on each call (so a bad number reads false / 0 and writes nowhere that matters).
  static bool& colorFlag(int finger);
  static bool& ptrnFlag(int finger);
  static bool& ringFlag(int finger);
  static int& handDone(int finger);
  static int& ptrnDone(int finger);
  static int& ringDone(int finger);
  static int& storeHand(int finger);
  static int& storePtrn(int finger);
  static int& storeRing(int finger);

  // ---- display lists of the scene: entry k shows item k on finger N
  std::vector<eng::GameObject*> Colors_Matching1, Colors_Matching2, Colors_Matching3,
      Colors_Matching4, Colors_Matching5;  // polish colour k
  std::vector<eng::GameObject*> Glitter_Matching1, Glitter_Matching2, Glitter_Matching3,
      Glitter_Matching4, Glitter_Matching5;  // glitter colour k
  std::vector<eng::GameObject*> Pattern_Matching1, Pattern_Matching2, Pattern_Matching3,
      Pattern_Matching4, Pattern_Matching5;  // pattern k
  std::vector<eng::GameObject*> Ring_Matching1, Ring_Matching2, Ring_Matching3, Ring_Matching4,
      Ring_Matching5;                        // jewel k
  eng::ParticleSystem* Particles = nullptr;  // played by Particle_working

  // Finger 1..5's display lists (empty scratch lists for any other number).
  design::FingerLists fingerLists(int finger);

  // Records finger `myhand_tap`'s design from the palette's selections and shows it when the
  // finger is not the current one. Does nothing while paused.
  void Colors_Match();
  // Sound 7 and the particles; called by name 0.5 s after Colors_Match showed a design.
  void Particle_working();
  // Sound 8, then after 0.2 s of game time through the loading screen to hand selection.
  void load_scene();

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  design::EntrySwitch entries_;
  // Shows finger N's recorded or current design: colour, and pattern / jewel where flagged.
  void showDesign(int finger, int colour, int pattern, int jewel);
};
