// The stored design replay of a finger visit: the first visit of a finger in a hand clears what
// the stored numbers point at, later visits show the recorded design again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/Nail_Match.h"
#include "design/Nail_color_stored.h"
#include "design/design_fixture.h"
#include "level/Hand_working.h"
#include "shell/LoadingScreen.h"
#include "shell/UiControl.h"
#include "support/scene_numbers.h"

namespace {

using design_test::DesignFixture;

// Valid stored numbers are therefore 0 to 3. One digit keeps every entry name four characters
// long, which changed() relies on.
constexpr int kEntries = 4;

// A finger-visit scene with the replay; display entries are named "<family letter><finger>_<k>"
// (C polish, G glitter, P pattern, R jewel).
class Replay : public DesignFixture {
 protected:
  // Read while the scene is being built, so set it before visit(). changed() compares against the
  // same value.
  bool entriesStartShown = false;

  void SetUp() override {
    registerTargetScenes({1});
    e.registerScene(kFingerScene, [this](eng::Engine& en) { build(en); });
  }

  void build(eng::Engine& en) {
    addSoundPlayer(en);
    auto& r = en.createObject("Replay").addComponent<Nail_color_stored>();
    auto list = [&](char family, int finger) {
      std::vector<eng::GameObject*> out;
      for (int k = 0; k < kEntries; ++k) {
        auto& o = en.createObject(std::string(1, family) + std::to_string(finger) + "_" +
                                  std::to_string(k));
        o.setActive(entriesStartShown);
        out.push_back(&o);
      }
      return out;
    };
    using Lists = std::vector<eng::GameObject*>*;
    // These tables let the loop below fill the lists by finger: finger n is at index n - 1.
    const Lists colours[] = {&r.Colors_Matching1, &r.Colors_Matching2, &r.Colors_Matching3,
                             &r.Colors_Matching4, &r.Colors_Matching5};
    const Lists glitters[] = {&r.Gli_Colors_Matching1, &r.Gli_Colors_Matching2,
                              &r.Gli_Colors_Matching3, &r.Gli_Colors_Matching4,
                              &r.Gli_Colors_Matching5};
    const Lists patterns[] = {&r.ptrn_Colors_Matching1, &r.ptrn_Colors_Matching2,
                              &r.ptrn_Colors_Matching3, &r.ptrn_Colors_Matching4,
                              &r.ptrn_Colors_Matching5};
    const Lists jewels[] = {&r.ring_Colors_Matching1, &r.ring_Colors_Matching2,
                            &r.ring_Colors_Matching3, &r.ring_Colors_Matching4,
                            &r.ring_Colors_Matching5};
    for (int n = 1; n <= 5; ++n) {
      const auto i = static_cast<std::size_t>(n - 1);
      *colours[i] = list('C', n);
      *glitters[i] = list('G', n);
      *patterns[i] = list('P', n);
      *jewels[i] = list('R', n);
    }
    auto& canvas = addCanvas(en);
    // Capturing the component by reference works because it belongs to the same scene as the
    // button and goes away with it.
    addButton(canvas, "Again", 0).addOnClick([&r] { r.runOperation("Colors_Match"); });
    addButton(canvas, "Leave", 1).addOnClick([&r] { r.runOperation("load_scene"); });
  }

  // Starting the scene again rebuilds its objects, while the static records survive. That is how a
  // test makes a first and a later visit. The single step lets the replay's start-up run.
  void visit() {
    e.startScene(kFingerScene);
    e.step(design_test::kFrame);
  }

  // Names of the display entries whose shown state differs from how the scene built them.
  std::vector<std::string> changed() const {
    std::vector<std::string> out;
    for (eng::GameObject* o : e.objects()) {
      const std::string& n = o->name();
      // Matches names such as G2_1 and passes over the scene's other objects, such as Replay or
      // sound10.
      if (n.size() == 4 && n[2] == '_' && o->activeSelf() != entriesStartShown) out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(Replay, FirstVisitOfTheRingFingerHidesWhatTheStoredNumbersPointAt) {
  // Hiding an entry only shows up as a change if it was visible to begin with.
  entriesStartShown = true;
  Hand_working::ring_fingr = true;
  Nail_Match::store_hand2 = 1;  // the last record of finger 2, from an earlier hand
  Nail_Match::Store_ptrn_2_done = 2;
  Nail_Match::Store_ring_2_done = 3;
  Nail_Match::ptrn2 = true;
  Nail_Match::ring2 = true;  // color2 false: the glitter list
  visit();
  // Stored polish number 1 with color2 false gives G2_1, pattern 2 gives P2_2 and jewel 3 gives
  // R2_3. The visit also marks the finger as visited and copies the three numbers.
  EXPECT_EQ(changed(), (std::vector<std::string>{"G2_1", "P2_2", "R2_3"}));
  EXPECT_TRUE(Nail_color_stored::one_time2);
  EXPECT_EQ(Nail_color_stored::hand_2_done_store, 1);
  EXPECT_EQ(Nail_color_stored::ptrn_2_done_store, 2);
  EXPECT_EQ(Nail_color_stored::ring_2_done_store, 3);
}

TEST_F(Replay, LaterVisitsShowTheRecordedDesignAlsoWhilePaused) {
  struct Case {
    const char* what;
    bool* current;
    int finger;
    bool polish, pattern, jewel, paused;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"ring finger: polish 3, pattern 2, no jewel",
       &Hand_working::ring_fingr,
       2,
       true,
       true,
       false,
       false,
       {"C2_3", "P2_2"}},
      {"middle finger: glitter 3, jewel 1",
       &Hand_working::middle_fingr,
       3,
       false,
       false,
       true,
       false,
       {"G3_3", "R3_1"}},
      {"the same while paused",
       &Hand_working::ring_fingr,
       2,
       true,
       true,
       false,
       true,
       {"C2_3", "P2_2"}},
  };
  for (const Case& c : cases) {
    // Must come before the case's own values are set, since it would wipe them. The pointers in
    // the table stay valid because they refer to static flags.
    eng::resetAllStatics();
    *c.current = true;
    // Marks the first visit as done, so the scene replays the design instead of clearing it.
    Nail_color_stored::oneTime(c.finger) = true;
    Nail_Match::colorFlag(c.finger) = c.polish;
    Nail_Match::ptrnFlag(c.finger) = c.pattern;
    Nail_Match::ringFlag(c.finger) = c.jewel;
    // The numbers 3, 2 and 1 differ so that an entry's name tells which record it came from. They
    // are stored even where the pattern or jewel flag is off, and then no entry may appear.
    Nail_Match::storeHand(c.finger) = 3;
    Nail_Match::storePtrn(c.finger) = 2;
    Nail_Match::storeRing(c.finger) = 1;
    UiControl::Gameplay_Pause = c.paused;
    visit();
    EXPECT_EQ(changed(), c.shown) << c.what;
  }
}

TEST_F(Replay, OnlyTheFirstCurrentFingerIsHandled) {
  Hand_working::lil_fingr = Hand_working::middle_fingr = true;
  // If finger 3 were handled as well, it would show G3_2 on this visit. The empty result proves
  // that finger 1 alone was.
  Nail_color_stored::one_time3 = true;
  Nail_Match::store_hand3 = 2;
  visit();
  EXPECT_TRUE(Nail_color_stored::one_time1);
  EXPECT_TRUE(changed().empty());  // finger 1's first visit hides what was hidden already
  Nail_color_stored::one_time1 = false;
  Hand_working::lil_fingr = false;
  visit();
  EXPECT_EQ(changed(), (std::vector<std::string>{"G3_2"}));
}

TEST_F(Replay, ColorsMatchRefreshesTheColourCopyAndSoundsForAFingerNotInHand) {
  // Finger 2 is the tapped one, but its ring_fingr flag is still off, so it counts as not in hand.
  Hand_working::myhand_tap = 2;
  visit();
  // Changed after the scene has started, so only the button's Colors_Match can bring the new
  // number into the copy.
  Nail_Match::store_hand2 = 3;
  Nail_Match::Store_ptrn_2_done = 1;
  player.tap("Again");
  EXPECT_EQ(Nail_color_stored::hand_2_done_store, 3);
  EXPECT_EQ(Nail_color_stored::ptrn_2_done_store, 0);  // pattern and jewel copies wait
  // The two waits bracket the delay: still silent after 0.45 s, played once by 0.5 s.
  player.seconds(0.45f);
  EXPECT_EQ(plays(7), 0);
  player.seconds(0.05f);
  EXPECT_EQ(plays(7), 1);

  // The finger being worked on gets no sound; while paused nothing happens at all.
  Hand_working::ring_fingr = true;
  Nail_Match::store_hand2 = 1;
  player.tap("Again");
  // Twice the delay, so a sound that was merely late would be counted too.
  player.seconds(1);
  EXPECT_EQ(Nail_color_stored::hand_2_done_store, 1);
  EXPECT_EQ(plays(7), 1);
  UiControl::Gameplay_Pause = true;
  Nail_Match::store_hand2 = 0;
  player.tap("Again");
  // The record now says 0, but the copy keeps the 1 from the previous tap because the pause stops
  // the refresh.
  EXPECT_EQ(Nail_color_stored::hand_2_done_store, 1);
}

TEST_F(Replay, LeaveButtonGoesThroughTheLoadingScreenToHandSelection) {
  visit();
  player.tap("Leave");
  // Checked before the scene changes, since the counts belong to the sound player of the current
  // scene.
  EXPECT_EQ(plays(8), 1);
  player.seconds(0.2f);
  EXPECT_EQ(e.currentScene(), 1);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
}

}  // namespace
