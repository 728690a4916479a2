/*
 * Puts static progress of the design and level components back to 0 or false by plain assignment.
 * Select_Scene calls it before it requests the level of a `special` hand, and SettingPopup on the
 * way home when `special_exit` is set.
 */
#include "shell/Nail_script_reset.h"

#include "design/Nail_Match.h"
#include "design/Nail_color_stored.h"
#include "design/NailsDes_OnOff.h"
#include "level/Hand_working.h"

void Nail_script_reset() {
  // Statics keep their values across scene loads, so a progress flag added to one of these classes
  // must be cleared here too, or it carries over into the next hand.
  Nail_Match::hand_1_done = Nail_Match::hand_2_done = Nail_Match::hand_3_done = 0;
  Nail_Match::hand_4_done = Nail_Match::hand_5_done = 0;
  Nail_Match::ptrn_1_done = Nail_Match::ptrn_2_done = Nail_Match::ptrn_3_done = 0;
  Nail_Match::ptrn_4_done = Nail_Match::ptrn_5_done = 0;
  Nail_Match::ring_1_done = Nail_Match::ring_2_done = Nail_Match::ring_3_done = 0;
  Nail_Match::ring_4_done = Nail_Match::ring_5_done = 0;
  Nail_Match::ptrn1 = Nail_Match::ptrn2 = Nail_Match::ptrn3 = false;
  Nail_Match::ptrn4 = Nail_Match::ptrn5 = false;
  Nail_Match::ring1 = Nail_Match::ring2 = Nail_Match::ring3 = false;
  Nail_Match::ring4 = Nail_Match::ring5 = false;
  Nail_Match::sound_one_time = false;

  NailsDes_OnOff::color_Selected = 0;
  NailsDes_OnOff::Ptrn_Selected = 0;
  NailsDes_OnOff::ring_Selected = 0;
  NailsDes_OnOff::count = 0;

  Hand_working::myhand_tap = 0;
  Hand_working::Hand1 = Hand_working::Hand2 = Hand_working::Hand3 = false;
  Hand_working::Hand4 = Hand_working::Hand5 = false;
  Hand_working::Bk_pos = false;
  Hand_working::counter = 0;

  Nail_color_stored::one_time1 = Nail_color_stored::one_time2 = false;
  Nail_color_stored::one_time3 = Nail_color_stored::one_time4 = false;
  Nail_color_stored::one_time5 = false;
}
