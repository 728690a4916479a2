// One hand's road through the design components: tap a finger on the hand overview, pick a
// polish colour and a pattern in the finger scene, tick, come back to the overview (record and
// show), revisit the finger (replay), then start a new hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/Nail_Match.h"
#include "design/Nail_color_stored.h"
#include "design/NailsDes_OnOff.h"
#include "design/design_fixture.h"
#include "level/Hand_working.h"
#include "shell/game_state.h"
#include "support/scene_numbers.h"

namespace {

using design_test::DesignFixture;

// One entry for each of the five polish colours in the finger scene, so the last one, number 4,
// still has something to show.
constexpr int kListEntries = 5;
// Shared by the finger's collider and the tap, so the two cannot drift apart.
const eng::Vec3 kRingFingerAt{1, 0, 0};

using Lists = std::vector<eng::GameObject*>*;

// Display lists named "<family letter><finger>_<k>", hidden at start.
void fillLists(eng::Engine& en, const Lists (&byFamily)[4][5]) {
  // The order must match the rows of byFamily: polish, glitter, pattern, jewel. Swapped rows would
  // give entries the wrong letter without any error.
  const char families[] = {'C', 'G', 'P', 'R'};
  for (int f = 0; f < 4; ++f) {
    for (int n = 1; n <= 5; ++n) {
      for (int k = 0; k < kListEntries; ++k) {
        auto& o = en.createObject(std::string(1, families[f]) + std::to_string(n) + "_" +
                                  std::to_string(k));
        o.setActive(false);
        byFamily[f][n - 1]->push_back(&o);
      }
    }
  }
}

// Both scenes are rebuilt at each start, so whatever passes from one to the other goes through the
// design components' static records. The builders are static and keep no pointers to scene objects
// in the fixture.
class HandRoad : public DesignFixture {
 protected:
  void SetUp() override {
    registerTargetScenes({1});
    e.registerScene(kHandOverview, [](eng::Engine& en) { buildOverview(en); });
    e.registerScene(kFingerScene, [](eng::Engine& en) { buildFingerScene(en); });
  }

  static void buildOverview(eng::Engine& en) {
    addSoundPlayer(en);
    auto& cam = en.createObject("Camera");
    // Pulled back along z so that the finger at z = 0 lies in front of the camera. The tap
    // position is worked out through it.
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<eng::Camera>();
    auto& hand = en.createObject("HandPicture");
    en.createObject("Navigation").addComponent<Hand_working>().Hand = &hand;
    auto& finger = en.createObject("ring_finger");
    finger.transform().setPosition(kRingFingerAt);
    // Gives the tap on the overview something to hit.
    finger.addComponent<eng::BoxCollider2D>();
    auto& r = en.createObject("Record").addComponent<Nail_Match>();
    fillLists(en, {{&r.Colors_Matching1, &r.Colors_Matching2, &r.Colors_Matching3,
                    &r.Colors_Matching4, &r.Colors_Matching5},
                   {&r.Glitter_Matching1, &r.Glitter_Matching2, &r.Glitter_Matching3,
                    &r.Glitter_Matching4, &r.Glitter_Matching5},
                   {&r.Pattern_Matching1, &r.Pattern_Matching2, &r.Pattern_Matching3,
                    &r.Pattern_Matching4, &r.Pattern_Matching5},
                   {&r.Ring_Matching1, &r.Ring_Matching2, &r.Ring_Matching3, &r.Ring_Matching4,
                    &r.Ring_Matching5}});
    auto& sparkle = en.createObject("Sparkle").addComponent<eng::ParticleSystem>();
    sparkle.playOnEnable = false;
    r.Particles = &sparkle;
  }

  static void buildFingerScene(eng::Engine& en) {
    addSoundPlayer(en);
    auto& p = en.createObject("Palette").addComponent<NailsDes_OnOff>();
    auto& canvas = addCanvas(en);
    int slot = 0;
    // Makes a hidden nail layer and a button with the same name. The pick method receives the
    // button's object, not a number, and the recorded number is the layer's place in its list. So
    // the order of the names below matters: Nude is fifth and gives 4, Waves is second and gives
    // 1.
    auto layer = [&](const std::string& name, std::vector<eng::GameObject*>& list,
                     void (NailsDes_OnOff::*pick)(const eng::GameObject&)) {
      auto& o = en.createObject(name);
      o.setActive(false);
      o.addComponent<eng::SpriteRenderer>();
      list.push_back(&o);
      auto& b = addButton(canvas, name, slot++);
      // The click runs long after this lambda has returned, so the method and the button's address
      // are captured by value. Only the palette, which lives as long as the scene, is held by
      // reference.
      b.addOnClick([&p, pick, self = &b.gameObject()] { (p.*pick)(*self); });
    };
    for (const char* c : {"Red", "Pink", "Coral", "Plum", "Nude"})
      layer(c, p.others_Colors, &NailsDes_OnOff::Switch_Colors);
    for (const char* c : {"Stripes", "Waves"})
      layer(c, p.Patterns, &NailsDes_OnOff::Switch_To_Patterns);
    auto& tick = addButton(canvas, "Tick", slot++);
    tick.addOnClick([&p] { p.runOperation("tick_btn_fun"); });
    // Starts hidden. With tick_chk set, the picks have to bring it up before the test can tap it.
    tick.gameObject().setActive(false);
    p.tick_btn = &tick.gameObject();
    p.tick_chk = true;

    auto& r = en.createObject("Replay").addComponent<Nail_color_stored>();
    fillLists(en, {{&r.Colors_Matching1, &r.Colors_Matching2, &r.Colors_Matching3,
                    &r.Colors_Matching4, &r.Colors_Matching5},
                   {&r.Gli_Colors_Matching1, &r.Gli_Colors_Matching2, &r.Gli_Colors_Matching3,
                    &r.Gli_Colors_Matching4, &r.Gli_Colors_Matching5},
                   {&r.ptrn_Colors_Matching1, &r.ptrn_Colors_Matching2, &r.ptrn_Colors_Matching3,
                    &r.ptrn_Colors_Matching4, &r.ptrn_Colors_Matching5},
                   {&r.ring_Colors_Matching1, &r.ring_Colors_Matching2, &r.ring_Colors_Matching3,
                    &r.ring_Colors_Matching4, &r.ring_Colors_Matching5}});
  }

  void enterOverview() {
    e.startScene(kHandOverview);
    e.step(design_test::kFrame);
  }
  // Taps the ring finger and waits for the zoom to open the finger scene.
  void openRingFinger() {
    player.input().tap(player.worldToScreen(kRingFingerAt));
    // Half a second covers the zoom. The assertion ends only this helper, but it marks the test as
    // failed.
    player.seconds(0.5f);
    ASSERT_EQ(e.currentScene(), kFingerScene);
    // The finger scene has just been opened. This frame lets the replay's start-up run before
    // entries are checked.
    e.step(design_test::kFrame);
  }
  std::vector<std::string> shownEntries() const {
    std::vector<std::string> out;
    for (eng::GameObject* o : e.objects()) {
      const std::string& n = o->name();
      if (n.size() == 4 && n[2] == '_' && o->activeSelf()) out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(HandRoad, RingFingerWithPolishFourAndPatternOneIsRecordedShownAndReplayed) {
  enterOverview();
  EXPECT_TRUE(shownEntries().empty());
  openRingFinger();
  EXPECT_TRUE(Nail_color_stored::one_time2);  // first visit: nothing to replay
  EXPECT_TRUE(shownEntries().empty());
  player.tap("Nude");
  player.tap("Waves");
  player.tap("Tick");
  // Leaving is delayed, as the tick does not switch scenes at once.
  player.seconds(0.2f);
  ASSERT_EQ(e.currentScene(), 1);

  // Scene 1 is empty in this test and leads nowhere, so the overview is started directly. The
  // static records are what carry the picks over.
  enterOverview();  // the loading screen and hand selection lead back here
  EXPECT_EQ(shownEntries(), (std::vector<std::string>{"C2_4", "P2_1"}));
  EXPECT_EQ(Nail_Match::store_hand2, 4);
  EXPECT_EQ(Nail_Match::Store_ptrn_2_done, 1);
  // The completion sound follows the recording by about half a second.
  player.seconds(0.5f);
  EXPECT_EQ(plays(7), 1);

  // The second visit finds one_time2 already set, so the replay shows the recorded entries instead
  // of clearing them.
  openRingFinger();
  EXPECT_EQ(shownEntries(), (std::vector<std::string>{"C2_4", "P2_1"}));

  Nail_script_reset();  // a new hand
  // After the reset, neither the overview nor the finger scene may show anything of the previous
  // hand, and the finger goes through a first visit again.
  enterOverview();
  EXPECT_TRUE(shownEntries().empty());
  openRingFinger();
  EXPECT_TRUE(shownEntries().empty());
  EXPECT_TRUE(Nail_color_stored::one_time2);
}

}  // namespace
