/*
 * Carries a finished finger's palette selections into per-finger statics and turns on the matching
 * display objects in the overview scene. At start-up the last tapped finger is handled first, from
 * the live selections, and then the remaining visited fingers are drawn from their records. Both
 * paths end in showDesign, which combines a number with the flags that the palette has set. The
 * statics outlive the scene, so later scenes can read the records and their stored copies.
 */
#include "design/Nail_Match.h"

#include "design/NailsDes_OnOff.h"
#include "design/design_messages.h"
#include "design/design_support.h"
#include "shell/LoadingScreen.h"
#include "shell/game_state.h"
#include "shell/sounds.h"

bool Nail_Match::color1 = false, Nail_Match::color2 = false, Nail_Match::color3 = false,
     Nail_Match::color4 = false, Nail_Match::color5 = false;
bool Nail_Match::ptrn1 = false, Nail_Match::ptrn2 = false, Nail_Match::ptrn3 = false,
     Nail_Match::ptrn4 = false, Nail_Match::ptrn5 = false;
bool Nail_Match::ring1 = false, Nail_Match::ring2 = false, Nail_Match::ring3 = false,
     Nail_Match::ring4 = false, Nail_Match::ring5 = false;
int Nail_Match::hand_1_done = 0, Nail_Match::hand_2_done = 0, Nail_Match::hand_3_done = 0,
    Nail_Match::hand_4_done = 0, Nail_Match::hand_5_done = 0;
int Nail_Match::ptrn_1_done = 0, Nail_Match::ptrn_2_done = 0, Nail_Match::ptrn_3_done = 0,
    Nail_Match::ptrn_4_done = 0, Nail_Match::ptrn_5_done = 0;
int Nail_Match::ring_1_done = 0, Nail_Match::ring_2_done = 0, Nail_Match::ring_3_done = 0,
    Nail_Match::ring_4_done = 0, Nail_Match::ring_5_done = 0;
int Nail_Match::store_hand1 = 0, Nail_Match::store_hand2 = 0, Nail_Match::store_hand3 = 0,
    Nail_Match::store_hand4 = 0, Nail_Match::store_hand5 = 0;
int Nail_Match::Store_ptrn_1_done = 0, Nail_Match::Store_ptrn_2_done = 0,
    Nail_Match::Store_ptrn_3_done = 0, Nail_Match::Store_ptrn_4_done = 0,
    Nail_Match::Store_ptrn_5_done = 0;
int Nail_Match::Store_ring_1_done = 0, Nail_Match::Store_ring_2_done = 0,
    Nail_Match::Store_ring_3_done = 0, Nail_Match::Store_ring_4_done = 0,
    Nail_Match::Store_ring_5_done = 0;
bool Nail_Match::sound_one_time = false;

namespace {

// Puts every static back to its initial value, including the colour flags and stored copies that
// the new-hand reset below leaves alone.
eng::StaticReset resetStatics([] {
  for (int n = design::kFirstFinger; n <= design::kLastFinger; ++n) {
    Nail_Match::colorFlag(n) = Nail_Match::ptrnFlag(n) = Nail_Match::ringFlag(n) = false;
    Nail_Match::handDone(n) = Nail_Match::ptrnDone(n) = Nail_Match::ringDone(n) = 0;
    Nail_Match::storeHand(n) = Nail_Match::storePtrn(n) = Nail_Match::storeRing(n) = 0;
  }
  Nail_Match::sound_one_time = false;
});

// A new hand forgets which fingers are done and their patterns and jewels; the colour flags and
// the stored copies stay.
const game_state::NewHandReset newHand([] {
  for (int n = design::kFirstFinger; n <= design::kLastFinger; ++n) {
    Nail_Match::ptrnFlag(n) = Nail_Match::ringFlag(n) = false;
    Nail_Match::handDone(n) = Nail_Match::ptrnDone(n) = Nail_Match::ringDone(n) = 0;
  }
  Nail_Match::sound_one_time = false;
});

}  // namespace

// Returns the static itself by reference, so callers can assign through it. The palette also
// passes these accessors as function pointers to choose which set of flags a pick marks.
bool& Nail_Match::colorFlag(int f) {
  return design::byFinger(f, color1, color2, color3, color4, color5);
}
bool& Nail_Match::ptrnFlag(int f) {
  return design::byFinger(f, ptrn1, ptrn2, ptrn3, ptrn4, ptrn5);
}
bool& Nail_Match::ringFlag(int f) {
  return design::byFinger(f, ring1, ring2, ring3, ring4, ring5);
}
int& Nail_Match::handDone(int f) {
  return design::byFinger(f, hand_1_done, hand_2_done, hand_3_done, hand_4_done, hand_5_done);
}
int& Nail_Match::ptrnDone(int f) {
  return design::byFinger(f, ptrn_1_done, ptrn_2_done, ptrn_3_done, ptrn_4_done, ptrn_5_done);
}
int& Nail_Match::ringDone(int f) {
  return design::byFinger(f, ring_1_done, ring_2_done, ring_3_done, ring_4_done, ring_5_done);
}
int& Nail_Match::storeHand(int f) {
  return design::byFinger(f, store_hand1, store_hand2, store_hand3, store_hand4, store_hand5);
}
int& Nail_Match::storePtrn(int f) {
  return design::byFinger(f, Store_ptrn_1_done, Store_ptrn_2_done, Store_ptrn_3_done,
                          Store_ptrn_4_done, Store_ptrn_5_done);
}
int& Nail_Match::storeRing(int f) {
  return design::byFinger(f, Store_ring_1_done, Store_ring_2_done, Store_ring_3_done,
                          Store_ring_4_done, Store_ring_5_done);
}

void Nail_Match::onCreate() {
  // The name must stay equal to the string passed to callLater in Colors_Match, since the delayed
  // call finds the operation by that text.
  bindOperation("Colors_Match", [this] { Colors_Match(); });
  bindOperation("Particle_working", [this] { Particle_working(); });
  bindOperation("load_scene", [this] { load_scene(); });
}

void Nail_Match::onStart() {
  if (game_state::Gameplay_Pause) return;
  // Must run before the loop. The tapped finger may be drawn again there, and by then its record
  // has to hold the new numbers. If finger 2 went from colour 3 to colour 5, the reverse order
  // would turn on entry 3 as well as entry 5, and nothing here hides an entry again.
  if (design::lastTappedFinger() >= 1) Colors_Match();
  for (int n = design::kFirstFinger; n <= design::kLastFinger; ++n) {
    if (design::wasVisited(n) && !design::isCurrentFinger(n)) {
      showDesign(n, handDone(n), ptrnDone(n), ringDone(n));
    }
  }
}

void Nail_Match::Colors_Match() {
  if (game_state::Gameplay_Pause) return;
  const int n = design::lastTappedFinger();
  // Zero or an unknown finger stops here, before any effect is scheduled or selection recorded.
  if (n < design::kFirstFinger || n > design::kLastFinger) return;
  // A finger still flagged as current gets no display, sound or particles, but its design is
  // recorded below all the same.
  if (!design::isCurrentFinger(n)) {
    callLater("Particle_working", kParticleDelay);
    showDesign(n, NailsDes_OnOff::color_Selected, NailsDes_OnOff::Ptrn_Selected,
               NailsDes_OnOff::ring_Selected);
  }
  // Numbers are recorded even for a category that was not picked on this finger. If finger 1 took
  // pattern 4 and finger 2 took none, ptrnDone(2) can become 4 while ptrnFlag(2) stays false, so a
  // record is meaningful only together with its flag.
  ringDone(n) = NailsDes_OnOff::ring_Selected;
  storeRing(n) = ringDone(n);
  ptrnDone(n) = NailsDes_OnOff::Ptrn_Selected;
  storePtrn(n) = ptrnDone(n);
  handDone(n) = NailsDes_OnOff::color_Selected;
  storeHand(n) = handDone(n);
}

design::FingerLists Nail_Match::fingerLists(int finger) {
  using design::byFinger;
  // The initialisers go by position: colours, glitters, patterns, jewels. Swapping two of them
  // would still compile but show the wrong kind of item.
  return {byFinger(finger, Colors_Matching1, Colors_Matching2, Colors_Matching3, Colors_Matching4,
                   Colors_Matching5),
          byFinger(finger, Glitter_Matching1, Glitter_Matching2, Glitter_Matching3,
                   Glitter_Matching4, Glitter_Matching5),
          byFinger(finger, Pattern_Matching1, Pattern_Matching2, Pattern_Matching3,
                   Pattern_Matching4, Pattern_Matching5),
          byFinger(finger, Ring_Matching1, Ring_Matching2, Ring_Matching3, Ring_Matching4,
                   Ring_Matching5)};
}

void Nail_Match::showDesign(int finger, int colour, int pattern, int jewel) {
  const design::FingerLists lists = fingerLists(finger);
  // Polish and glitter share one number, and the flag decides which list it indexes. Colour 3 with
  // a false flag means entry 3 of the glitter list, not of the polish list.
  if (colorFlag(finger)) {
    entries_.set(lists.colours, design::fingerListName("Colors_Matching", finger), colour, true);
  } else {
    entries_.set(lists.glitters, design::fingerListName("Glitter_Matching", finger), colour, true);
  }
  // Position 0 is a real pattern, so the number alone cannot say "none"; only the flag can. The
  // jewels below follow the same rule.
  if (ptrnFlag(finger)) {
    entries_.set(lists.patterns, design::fingerListName("Pattern_Matching", finger), pattern, true);
  }
  if (ringFlag(finger)) {
    entries_.set(lists.jewels, design::fingerListName("Ring_Matching", finger), jewel, true);
  }
}

void Nail_Match::Particle_working() {
  // Played before the particle check, so a scene without a particle system still gets the sound
  // and only logs a warning.
  playSound(Sound::Completion);
  if (Particles) {
    Particles->play();
  } else {
    eng::Log::warning(msg::NoParticlesForRecord, name());
  }
}

void Nail_Match::load_scene() {
  playSound(Sound::Leave);
  // The scene change waits in a routine, so the sound starts first. There is no pause check here,
  // unlike in Colors_Match.
  startRoutine(kLeaveDelay,
               [this] { LoadingScreen::loadThrough(engine(), design::kHandSelectionScene); });
}
