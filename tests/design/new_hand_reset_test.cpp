// The new-hand reset clears exactly the design progress of a hand: the records, pattern and
// jewel flags, selection numbers, bar count and first-visit marks; the colour flags, the stored
// copies, the last bar's name, the sort orders and the last reference variant survive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/Nail_Match.h"
#include "design/Nail_color_stored.h"
#include "design/NailsDes_OnOff.h"
#include "design/Random_reference.h"
#include "shell/game_state.h"

namespace {

// Fills every listed static with a marker value, calls Nail_script_reset() once and then compares
// each static with what its table row predicts. The rows hold pointers to the statics themselves,
// so one pair of loops can write and check them all, and cleared selects the expected result.
// NailsDes_OnOff::Name is text, so it is set and checked apart from the tables. The writes must
// come before the reset, because a static still at zero would pass as cleared without proving
// anything.
struct IntStatic {
  std::string name;
  int* value;
  bool cleared;
};
struct BoolStatic {
  std::string name;
  bool* value;
  bool cleared;
};

TEST(NewHandReset, ClearsTheHandsDesignProgressAndKeepsTheRest) {
  std::vector<IntStatic> ints = {
      {"color_Selected", &NailsDes_OnOff::color_Selected, true},
      {"Ptrn_Selected", &NailsDes_OnOff::Ptrn_Selected, true},
      {"ring_Selected", &NailsDes_OnOff::ring_Selected, true},
      {"count", &NailsDes_OnOff::count, true},
      {"sort_order", &NailsDes_OnOff::sort_order, false},
      {"sort_order_brush", &NailsDes_OnOff::sort_order_brush, false},
      {"order_Brush_tip", &NailsDes_OnOff::order_Brush_tip, false},
      {"Random_reference::Name", &Random_reference::Name, false},
  };
  std::vector<BoolStatic> bools = {{"sound_one_time", &Nail_Match::sound_one_time, true}};
  for (int n = 1; n <= 5; ++n) {
    const std::string f = std::to_string(n);
    // These rows take the address of what the accessor returns, so it has to be a reference to the
    // static and not a copy. The label carries the finger number: n = 2 gives hand_2_done.
    ints.push_back({"hand_" + f + "_done", &Nail_Match::handDone(n), true});
    ints.push_back({"ptrn_" + f + "_done", &Nail_Match::ptrnDone(n), true});
    ints.push_back({"ring_" + f + "_done", &Nail_Match::ringDone(n), true});
    ints.push_back({"store_hand" + f, &Nail_Match::storeHand(n), false});
    ints.push_back({"Store_ptrn_" + f + "_done", &Nail_Match::storePtrn(n), false});
    ints.push_back({"Store_ring_" + f + "_done", &Nail_Match::storeRing(n), false});
    ints.push_back({"hand_" + f + "_done_store", &Nail_color_stored::handStore(n), false});
    ints.push_back({"ptrn_" + f + "_done_store", &Nail_color_stored::ptrnStore(n), false});
    ints.push_back({"ring_" + f + "_done_store", &Nail_color_stored::ringStore(n), false});
    bools.push_back({"color" + f, &Nail_Match::colorFlag(n), false});
    bools.push_back({"ptrn" + f, &Nail_Match::ptrnFlag(n), true});
    bools.push_back({"ring" + f, &Nail_Match::ringFlag(n), true});
    bools.push_back({"one_time" + f, &Nail_color_stored::oneTime(n), true});
  }
  for (const IntStatic& s : ints) *s.value = 3;
  for (const BoolStatic& s : bools) *s.value = true;
  NailsDes_OnOff::Name = "GlitterBar";

  Nail_script_reset();

  for (const IntStatic& s : ints) EXPECT_EQ(*s.value, s.cleared ? 0 : 3) << s.name;
  // A cleared flag must read false and a kept one true, hence the negation. The streamed name
  // tells which row failed, since all rows share this line.
  for (const BoolStatic& s : bools) EXPECT_EQ(*s.value, !s.cleared) << s.name;
  EXPECT_EQ(NailsDes_OnOff::Name, "GlitterBar");
}

}  // namespace
