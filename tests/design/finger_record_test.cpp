// The finger design record of the hand overview: what is recorded for the finger just finished,
// what is shown on every visited finger, the delayed effect, and the paused entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/Nail_Match.h"
#include "design/NailsDes_OnOff.h"
#include "design/design_fixture.h"
#include "design/design_messages.h"
#include "level/Hand_working.h"
#include "shell/LoadingScreen.h"
#include "shell/UiControl.h"
#include "support/scene_numbers.h"

namespace {

using design_test::DesignFixture;

constexpr int kColourEntries = 5;
constexpr int kGlitterEntries = 3;  // shorter than the polish list on purpose
constexpr int kPatternEntries = 3;
constexpr int kJewelEntries = 3;

// A hand overview: the hand navigation first (its start-up clears the current-finger flags),
// then the record with display lists named "<family letter><finger>_<k>" (C2_4 is polish
// colour 4 on finger 2), a particle effect and a leave button.
class FingerRecord : public DesignFixture {
 protected:
  Nail_Match* record = nullptr;
  eng::ParticleSystem* particles = nullptr;

  void SetUp() override {
    registerTargetScenes({1});
    e.registerScene(kHandOverview, [this](eng::Engine& en) { build(en); });
  }

  void build(eng::Engine& en) {
    addSoundPlayer(en);
    en.createObject("Hand").addComponent<Hand_working>();
    auto& r = en.createObject("Record").addComponent<Nail_Match>();
    record = &r;
    auto list = [&en](char family, int finger, int entries) {
      std::vector<eng::GameObject*> out;
      for (int k = 0; k < entries; ++k) {
        auto& o = en.createObject(std::string(1, family) + std::to_string(finger) + "_" +
                                  std::to_string(k));
        o.setActive(false);
        out.push_back(&o);
      }
      return out;
    };
    std::vector<eng::GameObject*>* colours[] = {&r.Colors_Matching1, &r.Colors_Matching2,
                                                &r.Colors_Matching3, &r.Colors_Matching4,
                                                &r.Colors_Matching5};
    std::vector<eng::GameObject*>* glitters[] = {&r.Glitter_Matching1, &r.Glitter_Matching2,
                                                 &r.Glitter_Matching3, &r.Glitter_Matching4,
                                                 &r.Glitter_Matching5};
    std::vector<eng::GameObject*>* patterns[] = {&r.Pattern_Matching1, &r.Pattern_Matching2,
                                                 &r.Pattern_Matching3, &r.Pattern_Matching4,
                                                 &r.Pattern_Matching5};
    std::vector<eng::GameObject*>* jewels[] = {&r.Ring_Matching1, &r.Ring_Matching2,
                                               &r.Ring_Matching3, &r.Ring_Matching4,
                                               &r.Ring_Matching5};
    for (int n = 1; n <= 5; ++n) {
      const auto i = static_cast<std::size_t>(n - 1);
      *colours[i] = list('C', n, kColourEntries);
      *glitters[i] = list('G', n, kGlitterEntries);
      *patterns[i] = list('P', n, kPatternEntries);
      *jewels[i] = list('R', n, kJewelEntries);
    }
    auto& sparkle = en.createObject("Sparkle").addComponent<eng::ParticleSystem>();
    sparkle.playOnEnable = false;
    particles = r.Particles = &sparkle;
    auto& leave = addButton(addCanvas(en), "Leave", 0);
    leave.addOnClick([&r] { r.runOperation("load_scene"); });
  }

  void enter() {
    e.startScene(kHandOverview);
    e.step(design_test::kFrame);
  }

  // Names of the display entries shown, sorted.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (eng::GameObject* o : e.objects()) {
      const std::string& n = o->name();
      if (n.size() >= 4 && n[2] == '_' && std::string("CGPR").find(n[0]) != std::string::npos &&
          o->activeSelf())
        out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  // What the finger scene leaves behind after the player worked on finger 2.
  static void returnFromRingFinger() {
    Hand_working::myhand_tap = 2;
    Hand_working::Hand2 = true;
    Hand_working::ring_fingr = true;
  }
};

TEST_F(FingerRecord, FirstEntryOfANewHandRecordsAndShowsNothing) {
  NailsDes_OnOff::color_Selected = 3;  // left over from the previous hand
  enter();
  player.seconds(1);
  EXPECT_TRUE(shown().empty());
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Nail_Match::handDone(n), 0) << n;
  EXPECT_EQ(plays(7), 0);
  EXPECT_FALSE(particles->isPlaying());
}

TEST_F(FingerRecord, ReturnFromFingerTwoRecordsPolishFourAndPatternOneAndCelebratesLater) {
  returnFromRingFinger();
  Nail_Match::color2 = true;
  Nail_Match::ptrn2 = true;
  NailsDes_OnOff::color_Selected = 4;
  NailsDes_OnOff::Ptrn_Selected = 1;
  NailsDes_OnOff::ring_Selected = 2;  // no jewel on this finger: ring2 is false
  enter();
  EXPECT_EQ(Nail_Match::hand_2_done, 4);
  EXPECT_EQ(Nail_Match::store_hand2, 4);
  EXPECT_EQ(Nail_Match::ptrn_2_done, 1);
  EXPECT_EQ(Nail_Match::Store_ptrn_2_done, 1);
  EXPECT_EQ(Nail_Match::ring_2_done, 2);
  EXPECT_EQ(Nail_Match::Store_ring_2_done, 2);
  EXPECT_EQ(shown(), (std::vector<std::string>{"C2_4", "P2_1"}));
  player.seconds(0.45f);
  EXPECT_EQ(plays(7), 0);
  EXPECT_FALSE(particles->isPlaying());
  player.seconds(0.05f);
  EXPECT_EQ(plays(7), 1);
  EXPECT_TRUE(particles->isPlaying());
}

TEST_F(FingerRecord, AFingerWithoutPicksTakesThePreviousNumbersAndOthersKeepTheirOwn) {
  struct Case {
    bool ring1;
    std::vector<std::string> shown;
  };
  // Finger 1 was recorded with polish 1, pattern 2 and jewel 2; then a jewel 0 was picked on
  // another finger, and finger 3 was visited without picks (color3 false: the glitter list).
  const Case cases[] = {{true, {"C1_1", "G3_2", "P1_2", "R1_2"}},
                        {false, {"C1_1", "G3_2", "P1_2"}}};
  for (const Case& c : cases) {
    eng::resetAllStatics();
    Hand_working::Hand1 = true;
    Nail_Match::color1 = Nail_Match::ptrn1 = true;
    Nail_Match::ring1 = c.ring1;
    Nail_Match::hand_1_done = 1;
    Nail_Match::ptrn_1_done = 2;
    Nail_Match::ring_1_done = 2;
    NailsDes_OnOff::color_Selected = 2;
    NailsDes_OnOff::Ptrn_Selected = 0;
    NailsDes_OnOff::ring_Selected = 0;
    Hand_working::myhand_tap = 3;
    Hand_working::Hand3 = Hand_working::middle_fingr = true;
    enter();
    EXPECT_EQ(shown(), c.shown) << "ring1 " << c.ring1;
    EXPECT_EQ(Nail_Match::hand_3_done, 2);
    EXPECT_EQ(Nail_Match::ring_1_done, 2);
  }
}

TEST_F(FingerRecord, EnteringWhilePausedShowsAndRecordsNothing) {
  returnFromRingFinger();
  Nail_Match::color2 = true;
  NailsDes_OnOff::color_Selected = 4;
  UiControl::Gameplay_Pause = true;
  enter();
  player.seconds(1);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(Nail_Match::hand_2_done, 0);
  EXPECT_EQ(plays(7), 0);
}

TEST_F(FingerRecord, ANumberPastTheEndOfADisplayListWarnsOnceAndShowsNothing) {
  // A polish number carried over to a finger whose last pick was a glitter colour.
  returnFromRingFinger();
  NailsDes_OnOff::color_Selected = 4;
  enter();
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(Nail_Match::hand_2_done, 4);
  EXPECT_EQ(eng::Log::count(msg::ListHasNoEntry, {"Glitter_Matching2", 4}), 1);
}

TEST_F(FingerRecord, LeaveButtonGoesThroughTheLoadingScreenToHandSelection) {
  enter();
  player.tap("Leave");
  EXPECT_EQ(plays(8), 1);
  player.seconds(0.15f);
  EXPECT_EQ(e.currentScene(), kHandOverview);
  player.seconds(0.05f);
  EXPECT_EQ(e.currentScene(), 1);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
}

}  // namespace
