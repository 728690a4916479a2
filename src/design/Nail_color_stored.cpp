/*
 * Brings a finger's recorded design into the scene where that finger is worked on. Start-up copies
 * the stored numbers of all fingers from Nail_Match, then switches the current finger's entries
 * off or on depending on whether the finger has already been handled in this hand. The numbers
 * come from the local copies, but the flags that choose the lists are read live from Nail_Match.
 * The copies and the visit marks are static and so carry over from scene to scene.
 */
#include "design/Nail_color_stored.h"

#include "design/Nail_Match.h"
#include "design/design_support.h"
#include "shell/LoadingScreen.h"
#include "shell/game_state.h"
#include "shell/sounds.h"

int Nail_color_stored::hand_1_done_store = 0, Nail_color_stored::hand_2_done_store = 0,
    Nail_color_stored::hand_3_done_store = 0, Nail_color_stored::hand_4_done_store = 0,
    Nail_color_stored::hand_5_done_store = 0;
int Nail_color_stored::ptrn_1_done_store = 0, Nail_color_stored::ptrn_2_done_store = 0,
    Nail_color_stored::ptrn_3_done_store = 0, Nail_color_stored::ptrn_4_done_store = 0,
    Nail_color_stored::ptrn_5_done_store = 0;
int Nail_color_stored::ring_1_done_store = 0, Nail_color_stored::ring_2_done_store = 0,
    Nail_color_stored::ring_3_done_store = 0, Nail_color_stored::ring_4_done_store = 0,
    Nail_color_stored::ring_5_done_store = 0;
bool Nail_color_stored::one_time1 = false, Nail_color_stored::one_time2 = false,
     Nail_color_stored::one_time3 = false, Nail_color_stored::one_time4 = false,
     Nail_color_stored::one_time5 = false;

namespace {

// Clears the number copies as well as the visit marks, whereas a new hand clears the marks alone.
// The copies need no clearing there because onStart overwrites them before reading them.
eng::StaticReset resetStatics([] {
  for (int n = design::kFirstFinger; n <= design::kLastFinger; ++n) {
    Nail_color_stored::handStore(n) = 0;
    Nail_color_stored::ptrnStore(n) = 0;
    Nail_color_stored::ringStore(n) = 0;
    Nail_color_stored::oneTime(n) = false;
  }
});

// A new hand handles every finger's first visit again.
const game_state::NewHandReset newHand([] {
  for (int n = design::kFirstFinger; n <= design::kLastFinger; ++n)
    Nail_color_stored::oneTime(n) = false;
});

}  // namespace

// Gives the static itself, not a copy, so onStart and Colors_Match can assign through the call.
int& Nail_color_stored::handStore(int f) {
  return design::byFinger(f, hand_1_done_store, hand_2_done_store, hand_3_done_store,
                          hand_4_done_store, hand_5_done_store);
}
int& Nail_color_stored::ptrnStore(int f) {
  return design::byFinger(f, ptrn_1_done_store, ptrn_2_done_store, ptrn_3_done_store,
                          ptrn_4_done_store, ptrn_5_done_store);
}
int& Nail_color_stored::ringStore(int f) {
  return design::byFinger(f, ring_1_done_store, ring_2_done_store, ring_3_done_store,
                          ring_4_done_store, ring_5_done_store);
}
bool& Nail_color_stored::oneTime(int f) {
  return design::byFinger(f, one_time1, one_time2, one_time3, one_time4, one_time5);
}

void Nail_color_stored::onCreate() {
  bindOperation("Colors_Match", [this] { Colors_Match(); });
  bindOperation("Particle_working", [this] { Particle_working(); });
  bindOperation("load_scene", [this] { load_scene(); });
}

design::FingerLists Nail_color_stored::fingerLists(int finger) {
  using design::byFinger;
  // Filled by position as colours, glitters, patterns, jewels, the order in which onStart's uses
  // of the struct expect them.
  return {byFinger(finger, Colors_Matching1, Colors_Matching2, Colors_Matching3, Colors_Matching4,
                   Colors_Matching5),
          byFinger(finger, Gli_Colors_Matching1, Gli_Colors_Matching2, Gli_Colors_Matching3,
                   Gli_Colors_Matching4, Gli_Colors_Matching5),
          byFinger(finger, ptrn_Colors_Matching1, ptrn_Colors_Matching2, ptrn_Colors_Matching3,
                   ptrn_Colors_Matching4, ptrn_Colors_Matching5),
          byFinger(finger, ring_Colors_Matching1, ring_Colors_Matching2, ring_Colors_Matching3,
                   ring_Colors_Matching4, ring_Colors_Matching5)};
}

void Nail_color_stored::onStart() {
  // Refreshes all fingers before looking for a current one, so the copies are up to date even when
  // the method returns early.
  for (int n = design::kFirstFinger; n <= design::kLastFinger; ++n) {
    handStore(n) = Nail_Match::storeHand(n);
    ptrnStore(n) = Nail_Match::storePtrn(n);
    ringStore(n) = Nail_Match::storeRing(n);
  }
  const int n = design::firstCurrentFinger();
  // Zero means that no finger is current. No entry is switched and no finger is marked as visited.
  if (n == 0) return;

  const design::FingerLists lists = fingerLists(n);

  // The first visit of a finger in a hand clears what the old numbers point at; later visits
  // replay the recorded design.
  const bool show = oneTime(n);
  // The flag selects the list and the stored number selects the entry. With finger 3, stored
  // colour 2 and a true flag, the first start in a hand switches entry 2 of Colors_Matching3 off;
  // the next start switches on the entry of whatever number is stored by then.
  if (Nail_Match::colorFlag(n)) {
    entries_.set(lists.colours, design::fingerListName("Colors_Matching", n), handStore(n), show);
  } else {
    entries_.set(lists.glitters, design::fingerListName("Gli_Colors_Matching", n), handStore(n),
                 show);
  }
  // With a false flag the pattern list is left untouched, neither shown nor hidden. A new hand
  // clears this flag but keeps the stored number, so the old number alone does not bring a pattern
  // back. Jewels work the same way.
  if (Nail_Match::ptrnFlag(n)) {
    entries_.set(lists.patterns, design::fingerListName("ptrn_Colors_Matching", n), ptrnStore(n),
                 show);
  }
  if (Nail_Match::ringFlag(n)) {
    entries_.set(lists.jewels, design::fingerListName("ring_Colors_Matching", n), ringStore(n),
                 show);
  }
  // Set only after the old value was read into show; marking earlier would turn the first visit
  // into a replay. Because the mark is static, a start in any scene holding this component counts
  // as a visit.
  oneTime(n) = true;
}

void Nail_color_stored::Colors_Match() {
  if (game_state::Gameplay_Pause) return;
  const int n = design::lastTappedFinger();
  if (n < design::kFirstFinger || n > design::kLastFinger) return;
  // Only the sound is delayed and conditional. The colour copy below is refreshed for the current
  // finger too, and no display entry changes here.
  if (!design::isCurrentFinger(n)) callLater("Particle_working", kParticleDelay);
  handStore(n) = Nail_Match::storeHand(n);
}

void Nail_color_stored::Particle_working() {
  playSound(Sound::Completion);
}

void Nail_color_stored::load_scene() {
  playSound(Sound::Leave);
  // The routine delays only the scene change; the sound has already been started.
  startRoutine(kLeaveDelay,
               [this] { LoadingScreen::loadThrough(engine(), design::kHandSelectionScene); });
}
