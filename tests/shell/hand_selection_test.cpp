// The hand selection screen: the carousel of three hands turned by two arrows sharing one
// position, the front hand opening its level, and the new-hand reset of the level statics.

#include <gtest/gtest.h>

#include "design/Nail_Match.h"
#include "design/Nail_color_stored.h"
#include "design/NailsDes_OnOff.h"
#include "level/Hand_working.h"
#include "shell/LoadingScreen.h"
#include "shell/Select_Scene.h"
#include "shell/Swipe_Script.h"
#include "shell/UiControl.h"
#include "shell/game_state.h"
#include "shell/shell_messages.h"
#include "shell_fixture.h"

namespace {

using shell_test::Game;

// Gives hands and arrows the same two components, because alpha() and touchableNow() read the
// sprite's colour and the collider's enabled flag through getComponent without a null check.
eng::GameObject& touchable(eng::Engine& e, const std::string& name, eng::Vec3 at, float scale) {
  auto& o = e.createObject(name);
  o.transform().setPosition(at);
  o.transform().setLocalScale({scale, scale, 1});
  o.addComponent<eng::SpriteRenderer>();
  o.addComponent<eng::BoxCollider2D>().size = {2, 2};
  return o;
}

// Scene 3: a camera, three hands (the front one in the middle) and the two arrows below them.
class HandSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    game.engine().registerScene(3, [this](eng::Engine& en) {
      sp = shell_test::addSoundPlayer(en);
      // Half the view height is 10, so a 9:16 screen shows 11.25 x 20 units. The hands and arrows
      // at x = -3 and 3, and the arrows down at y = -7, are therefore on screen where a tap can
      // reach them.
      en.createObject("Main Camera").addComponent<eng::Camera>().orthographicSize = 10;
      const eng::Vec3 starts[3] = {{-3, 2, 0}, {0, 2, 0}, {3, 2, 0}};
      for (int i = 0; i < 3; ++i) {
        // The array index is one less than the hand's number. The middle hand, index 1, starts at
        // full scale and the outer two at 0.8, which is already the arrangement the carousel has
        // at count 0.
        items[i] = &touchable(en, "Hand" + std::to_string(i + 1), starts[i], i == 1 ? 1 : 0.8f);
        particles[i] = &en.createObject("sparkle", items[i]).addComponent<eng::ParticleSystem>();
        // With automatic play off, a sparkle seen emitting was started by a script. Looping keeps
        // it from running out, so expectFront can check it after a wait of any length.
        particles[i]->playOnEnable = false;
        particles[i]->loop = true;
        selects[i] = &items[i]->addComponent<Select_Scene>();
        selects[i]->Scene_lvl = 4;
      }
      advance = &touchable(en, "left_Btn", {-3, -7, 0}, 0.8f);
      back = &touchable(en, "Right_btn", {3, -7, 0}, 0.8f);
      for (eng::GameObject* arrow : {advance, back}) {
        auto& swipe = arrow->addComponent<Swipe_Script>();
        // Both arrows get the same hands, particles and references to each other; this flag alone
        // makes one step the count up and the other down.
        swipe.Front_move = arrow == advance;
        swipe.left_Btn = advance;
        swipe.Right_btn = back;
        swipe.Obj1 = items[0];
        swipe.Obj2 = items[1];
        swipe.Obj3 = items[2];
        swipe.parti_1 = particles[0];
        swipe.parti_2 = particles[1];
        swipe.parti_3 = particles[2];
      }
    });
    game.engine().registerScene(1, [](eng::Engine& en) { en.createObject("loading"); });
    game.engine().startScene(3);
    game.player().frames(1);
  }

  static float alpha(eng::GameObject* o) { return o->getComponent<eng::SpriteRenderer>()->color.a; }
  static bool touchableNow(eng::GameObject* o) {
    return o->getComponent<eng::BoxCollider2D>()->enabled();
  }
  // Front hand opaque, touchable, sparkling; the others half transparent and untouchable.
  void expectFront(int front, const std::string& what) {
    // `front` is a hand number from 1 to 3, while the arrays count from 0, hence the i + 1. All
    // three hands are checked each time, so a hand that was left opaque or touchable after a move
    // fails too.
    for (int i = 0; i < 3; ++i) {
      const bool isFront = i + 1 == front;
      EXPECT_FLOAT_EQ(alpha(items[i]), isFront ? 1.0f : 0.5f) << what << " item " << i + 1;
      EXPECT_EQ(touchableNow(items[i]), isFront) << what << " item " << i + 1;
      EXPECT_EQ(particles[i]->isEmitting(), isFront) << what << " item " << i + 1;
    }
  }
  void expectArrows(bool advanceUsable, const std::string& what) {
    // Exactly one arrow is usable at a time, so one flag describes both: the other arrow must have
    // its collider off and be half transparent.
    EXPECT_EQ(touchableNow(advance), advanceUsable) << what;
    EXPECT_EQ(touchableNow(back), !advanceUsable) << what;
    EXPECT_FLOAT_EQ(alpha(advance), advanceUsable ? 1.0f : 0.5f) << what;
    EXPECT_FLOAT_EQ(alpha(back), advanceUsable ? 0.5f : 1.0f) << what;
  }

  Game game;
  shell_test::SoundPlayer sp;
  eng::GameObject* items[3] = {};
  eng::ParticleSystem* particles[3] = {};
  Select_Scene* selects[3] = {};
  eng::GameObject* advance = nullptr;
  eng::GameObject* back = nullptr;
};

// Each of the three hands has a Select_Scene, and the static instance is expected to be the one
// created last, on the third hand, not the one on the front hand.
TEST_F(HandSelection, StartUpShowsTheMiddleHandInFrontAndOnlyTheAdvancingArrowUsable) {
  EXPECT_EQ(Swipe_Script::Count, 0);
  expectFront(2, "start");
  expectArrows(true, "start");
  EXPECT_EQ(Select_Scene::instance, selects[2]);
}

TEST_F(HandSelection, CarouselRunsForwardToThreeThenBackToZeroWithOneArrowUsable) {
  const eng::Vec2 pos[3] = {{-3, 2}, {0, 2}, {3, 2}};
  struct Step {
    bool pressAdvance;
    int count, front;
    bool advanceUsable;
  };
  // Each row gives the press and the state expected after it. The usable arrow depends on the
  // direction of travel and not on the count alone: at count 1 the advancing arrow works on the
  // way up and the other one on the way down. The roles swap only at the ends, 3 and 0.
  const Step walk[] = {
      {true, 1, 1, true},   {false, 1, 1, true},  // the other arrow does not respond
      {true, 2, 3, true},   {true, 3, 2, false},  {true, 3, 2, false},
      {false, 2, 3, false}, {false, 1, 1, false}, {false, 0, 2, true},
  };
  int step = 0;
  for (const Step& s : walk) {
    const std::string what = "step " + std::to_string(step++);
    eng::Log::clear();
    game.player().tap(*(s.pressAdvance ? advance : back));
    // Lets the move finish, since positions and scales are compared with their resting values.
    game.player().seconds(0.5f);
    EXPECT_EQ(Swipe_Script::Count, s.count) << what;
    expectFront(s.front, what);
    expectArrows(s.advanceUsable, what);
    // The expected places come from the layout table, whose own values are checked in a separate
    // test. Slots count from 1: at count 1 the table is 2, 3, 1, so the first hand belongs at
    // pos[1], the middle, and is the front one.
    const Swipe_Script::Layout layout = Swipe_Script::layoutAt(s.count);
    for (int i = 0; i < 3; ++i) {
      const eng::Vec3 p = items[i]->transform().position();
      const eng::Vec2 slot = pos[layout.slot[i] - 1];
      EXPECT_NEAR(p.x, slot.x, 1e-4f) << what << " item " << i + 1;
      EXPECT_NEAR(p.y, slot.y, 1e-4f) << what << " item " << i + 1;
      EXPECT_FLOAT_EQ(items[i]->transform().localScale().x, i + 1 == s.front ? 1.0f : 0.8f)
          << what << " item " << i + 1;
    }
  }
  // Eight taps, of which the second and the fifth land on an arrow whose collider is off; the
  // other six each play the sound once.
  EXPECT_EQ(sp.sounds[6]->playCount(), 6);  // only usable arrows can be pressed
}

TEST_F(HandSelection, LayoutTableRotatesTheHandsThroughTheFrontAndRepeatsAtThree) {
  struct Row {
    int count;
    int slot1, slot2, slot3, front;
  };
  // The front hand is the one whose slot is 2, the middle. At count 2 the slots are 3, 1, 2, so
  // hand 3 is in front. Count 3 has the same layout as count 0, which is how three steps make a
  // full turn.
  const Row table[] = {{0, 1, 2, 3, 2}, {1, 2, 3, 1, 1}, {2, 3, 1, 2, 3}, {3, 1, 2, 3, 2}};
  for (const Row& r : table) {
    const Swipe_Script::Layout l = Swipe_Script::layoutAt(r.count);
    EXPECT_EQ(l.slot[0], r.slot1) << r.count;
    EXPECT_EQ(l.slot[1], r.slot2) << r.count;
    EXPECT_EQ(l.slot[2], r.slot3) << r.count;
    EXPECT_EQ(l.front, r.front) << r.count;
  }
}

TEST_F(HandSelection, FrontNameIsLoggedForEachMove) {
  game.player().tap(*advance);
  // Checked straight after the tap, before the wait: the name is logged when the move starts, not
  // when the hand arrives. The log is not cleared between taps, but each tap brings a different
  // hand to the front, so an earlier line cannot satisfy a later check.
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::FrontItemShown, {1}));
  game.player().seconds(0.3f);
  game.player().tap(*advance);
  EXPECT_TRUE(eng::Log::contains(msg::FrontItemShown, {3}));
  game.player().seconds(0.3f);
  game.player().tap(*advance);
  EXPECT_TRUE(eng::Log::contains(msg::FrontItemShown, {2}));
}

TEST_F(HandSelection, ASecondPressWithinAMovePausesItAndStartsTheNextFromThere) {
  eng::InputScript& input = game.player().input();
  game.player().tap(*advance);
  game.player().frames(3);  // half way to position 1
  // The first hand is travelling from slot 1 at x = -3 to slot 2 at x = 0. The two asserts make
  // sure that the second press really falls inside the move; without them the test could pass on a
  // move that had already ended.
  const eng::Vec3 midway = items[0]->transform().position();
  ASSERT_GT(midway.x, -3.0f);
  ASSERT_LT(midway.x, 0.0f);
  // Press and release are sent separately, so the position can be read after the single frame in
  // which the press is handled.
  input.touchDown(0, input.worldToScreen(advance->transform().position()));
  game.player().frames(1);
  // The paused move does not write again; the new move begins where the old one stopped.
  EXPECT_FLOAT_EQ(items[0]->transform().position().x, midway.x);
  input.touchUp(0, input.worldToScreen(advance->transform().position()));
  game.player().seconds(0.3f);
  EXPECT_EQ(Swipe_Script::Count, 2);
  EXPECT_NEAR(items[0]->transform().position().x, 3.0f, 1e-4f);  // Obj1 to Pos3
}

TEST_F(HandSelection, PauseFlagIgnoresArrowsAndHands) {
  UiControl::Gameplay_Pause = true;
  game.player().tap(*advance);
  game.player().tap(*items[1]);
  // Longer than the 0.3 s a hand waits before it opens its level, so a request that slipped
  // through the pause would have changed the scene by the checks below.
  game.player().seconds(0.5f);
  EXPECT_EQ(Swipe_Script::Count, 0);
  EXPECT_EQ(sp.sounds[6]->playCount() + sp.sounds[3]->playCount(), 0);
  EXPECT_EQ(game.engine().currentScene(), 3);
}

TEST_F(HandSelection, FrontHandOpensItsLevelThroughTheLoadingScreenAfter300Ms) {
  selects[1]->Scene_lvl = 4;
  game.player().tap(*items[0]);  // behind: its collider is off
  EXPECT_EQ(sp.sounds[3]->playCount(), 0);
  eng::InputScript& input = game.player().input();
  // The touch goes down by hand instead of through tap(), so the frame that handles the press is
  // known exactly and the wait can be counted from it.
  input.touchDown(0, input.worldToScreen(items[1]->transform().position()));
  game.player().frames(1);
  EXPECT_EQ(sp.sounds[3]->playCount(), 1);
  // At 60 frames a second, 0.3 s is 18 frames after the one that took the press: 17 must still
  // show scene 3, and the next one brings the loading scene.
  game.player().frames(17);
  EXPECT_EQ(game.engine().currentScene(), 3);
  game.player().frames(1);  // 0.3 s of game time
  EXPECT_EQ(game.engine().currentScene(), 1);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 4);
}

TEST_F(HandSelection, SpecialHandClearsTheProgressAtOncePlainHandKeepsIt) {
  // The values are set again in each round, so the second round does not depend on what the first
  // left. A round takes two frames, so both are over well within the 18 frames of the first
  // press's wait, while the scene and its hands still exist.
  for (bool special : {false, true}) {
    Hand_working::Hand2 = true;
    Nail_Match::ptrn2 = true;
    NailsDes_OnOff::color_Selected = 4;
    selects[1]->special = special;
    eng::InputScript& input = game.player().input();
    input.touchDown(0, input.worldToScreen(items[1]->transform().position()));
    game.player().frames(1);  // before the wait
    // Read one frame after the press, so the reset has to happen on touch, not when the level
    // opens.
    EXPECT_EQ(Hand_working::Hand2, !special) << special;
    EXPECT_EQ(Nail_Match::ptrn2, !special) << special;
    EXPECT_EQ(NailsDes_OnOff::color_Selected, special ? 0 : 4) << special;
    input.touchUp(0, input.worldToScreen(items[1]->transform().position()));
    game.player().frames(1);
  }
}

// Every static the new-hand reset clears, and the ones it must leave.
TEST(NewHandReset, ClearsTheHandProgressAndKeepsTheCurrentFingerAndStoredCopies) {
  int* clearedInts[] = {
      &Nail_Match::hand_1_done,       &Nail_Match::hand_2_done,
      &Nail_Match::hand_3_done,       &Nail_Match::hand_4_done,
      &Nail_Match::hand_5_done,       &Nail_Match::ptrn_1_done,
      &Nail_Match::ptrn_2_done,       &Nail_Match::ptrn_3_done,
      &Nail_Match::ptrn_4_done,       &Nail_Match::ptrn_5_done,
      &Nail_Match::ring_1_done,       &Nail_Match::ring_2_done,
      &Nail_Match::ring_3_done,       &Nail_Match::ring_4_done,
      &Nail_Match::ring_5_done,       &NailsDes_OnOff::color_Selected,
      &NailsDes_OnOff::Ptrn_Selected, &NailsDes_OnOff::ring_Selected,
      &NailsDes_OnOff::count,         &Hand_working::myhand_tap,
      &Hand_working::counter,
  };
  bool* clearedFlags[] = {
      &Nail_Match::ptrn1,
      &Nail_Match::ptrn2,
      &Nail_Match::ptrn3,
      &Nail_Match::ptrn4,
      &Nail_Match::ptrn5,
      &Nail_Match::ring1,
      &Nail_Match::ring2,
      &Nail_Match::ring3,
      &Nail_Match::ring4,
      &Nail_Match::ring5,
      &Nail_Match::sound_one_time,
      &Hand_working::Hand1,
      &Hand_working::Hand2,
      &Hand_working::Hand3,
      &Hand_working::Hand4,
      &Hand_working::Hand5,
      &Hand_working::Bk_pos,
      &Nail_color_stored::one_time1,
      &Nail_color_stored::one_time2,
      &Nail_color_stored::one_time3,
      &Nail_color_stored::one_time4,
      &Nail_color_stored::one_time5,
  };
  int* keptInts[] = {
      &Nail_Match::store_hand1,         &Nail_Match::store_hand5,
      &Nail_Match::Store_ptrn_1_done,   &Nail_Match::Store_ptrn_5_done,
      &Nail_Match::Store_ring_1_done,   &Nail_Match::Store_ring_5_done,
      &NailsDes_OnOff::sort_order,      &NailsDes_OnOff::sort_order_brush,
      &NailsDes_OnOff::order_Brush_tip, &Nail_color_stored::hand_1_done_store,
  };
  bool* keptFlags[] = {
      &Nail_Match::color1,        &Nail_Match::color5,         &Hand_working::lil_fingr,
      &Hand_working::ring_fingr,  &Hand_working::middle_fingr, &Hand_working::left_fingr,
      &Hand_working::thumb_fingr,
  };
  // Cleared and kept statics all start from a value that differs from the reset value, 3 against 0
  // and true against false. A static the reset skips, or one it clears by mistake, therefore shows
  // up. A new static belongs in the list that matches how the reset treats it.
  for (int* v : clearedInts) *v = 3;
  for (bool* v : clearedFlags) *v = true;
  for (int* v : keptInts) *v = 3;
  for (bool* v : keptFlags) *v = true;
  NailsDes_OnOff::Name = "bar2";
  Hand_working::lil_Scale = {1.5f, 1.5f};

  // Called directly with no Game or scene, as the reset works on statics alone.
  Nail_script_reset();

  for (int* v : clearedInts) EXPECT_EQ(*v, 0);
  for (bool* v : clearedFlags) EXPECT_FALSE(*v);
  for (int* v : keptInts) EXPECT_EQ(*v, 3);
  for (bool* v : keptFlags) EXPECT_TRUE(*v);
  EXPECT_EQ(NailsDes_OnOff::Name, "bar2");
  EXPECT_FLOAT_EQ(Hand_working::lil_Scale.x, 1.5f);
}

}  // namespace
