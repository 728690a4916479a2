// A first-time player's road through the finger scene, reading only what is on screen: each
// step's guide hand appears on the tool to use with a caption naming it, goes when the player
// acts, comes back after a few idle seconds, and the stage's progress cue is full exactly when
// the stage's tool completes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "canvas/TavrinMasking.h"
#include "level/Glitter_working.h"
#include "level/Nail_Working.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "level/finger_guide.h"
#include "support/finger_game.h"

namespace {

using finger_test::FingerGame;

class FirstTimeRoad : public FingerGame {
 protected:
  std::string caption() const {
    const eng::GameObject* o = player().object("GuideCaption");
    return o != nullptr && o->activeInHierarchy() ? o->getComponent<eng::UIText>()->text : "";
  }
  bool handShown() const { return player().shown("GuideHand"); }
  float progress() const {
    const eng::GameObject* o = player().object("StepProgress");
    return o != nullptr && o->activeInHierarchy() ? o->getComponent<eng::UIProgressBar>()->value()
                                                  : -1;
  }
  std::string progressLabel() const {
    return player().object("StepProgressLabel")->getComponent<eng::UIText>()->text;
  }
  // The hand's fingertip is within `reach` world units of the named object at some point of
  // one play of its gesture.
  bool handVisits(const std::string& name, float reach = 0.6f) {
    const eng::Vec3 target = player().object(name)->transform().position();
    for (int f = 0; f < 140; ++f) {
      const eng::Vec3 p = player().object("GuideHand")->transform().position();
      if ((p - target).xy().length() <= reach) return true;
      player().frames(1);
    }
    return false;
  }
  // Frame by frame while the stage (`stage` or the tool's done stage after it) is on, right after
  // the frame's handlers (a tool's contacts come later in the frame, and count from the next
  // frame's handlers on): the cue is full exactly when `complete` holds, and its label says so.
  void watchTheCue(int stage, std::function<bool()> complete) {
    mismatches_ = 0;
    fullLabel_.clear();
    engine().setPhaseObserver([this, stage, complete](eng::FramePhase phase) {
      if (phase != eng::FramePhase::EveryFrame) return;
      if (State_Control::States != stage && State_Control::States != stage + 1) return;
      const float v = progress();
      if (complete() != (v == 1.0f)) mismatches_++;
      if (v == 1.0f && fullLabel_.empty()) fullLabel_ = progressLabel();
    });
  }
  void stopWatching() { engine().setPhaseObserver({}); }
  int mismatches_ = 0;
  std::string fullLabel_;
};

TEST_F(FirstTimeRoad, EachStepIsShownAndTheCueIsFullExactlyWhenItsToolCompletes) {
  enterFingerScene(0);
  player().seconds(1.0f);
  EXPECT_FALSE(handShown()) << "no guide during the intro";
  waitForTheIntro();

  // Clipping: first the icon, then the drag to the tip.
  ASSERT_TRUE(handShown());
  EXPECT_EQ(caption(), "Tap the clipper");
  EXPECT_TRUE(handVisits("Nail_icon"));
  EXPECT_EQ(progress(), 0);
  EXPECT_EQ(progressLabel(), "4 pieces to clip");
  slideIn(1);
  ASSERT_TRUE(handShown()) << "the next step starts with its guide";
  EXPECT_NE(caption().find("clipper"), std::string::npos);
  EXPECT_TRUE(handVisits("Nail_cutter"));
  EXPECT_TRUE(handVisits("cut1"));
  watchTheCue(State_Control::Clipping, [] { return Nail_Working::instance->count == 4; });
  player().press("Nail_cutter");
  EXPECT_FALSE(handShown()) << "gone once the player holds the clipper";
  for (int i = 1; i <= 4; ++i) {
    player().dragToObject("cut" + std::to_string(i));
    if (State_Control::States == State_Control::Clipping) {
      EXPECT_FLOAT_EQ(progress(), static_cast<float>(Nail_Working::instance->count) / 4);
    }
    player().seconds(0.55f);
  }
  player().lift();
  stopWatching();
  EXPECT_EQ(mismatches_, 0);
  EXPECT_EQ(fullLabel_, "All clipped!");
  player().seconds(0.6f);

  // Painting: the cue follows the polish and is full at the stamp that completes it.
  ASSERT_EQ(State_Control::States, State_Control::Painting);
  EXPECT_EQ(caption(), "Tap the polish brush");
  EXPECT_TRUE(handVisits("Paint_brush_icon"));
  slideIn(2);
  EXPECT_NE(caption().find("polish"), std::string::npos);
  EXPECT_TRUE(handVisits("Paint_brush"));
  const TavrinMasking* polish =
      player().object("MainColour0")->findInChildren("NailPolish")->getComponent<TavrinMasking>();
  watchTheCue(State_Control::Painting, [polish] { return polish->completed; });
  player().press("Paint_brush");
  EXPECT_FALSE(handShown());
  // A little polish, then the player stops: the hand comes back after the idle time.
  player().dragTo(eng::Vec3{-0.8f, 1.8f, 0});
  player().dragTo(eng::Vec3{0.8f, 1.8f, 0});
  player().dragTo(eng::Vec3{-0.8f, 2.4f, 0});
  player().lift();
  const float partly = progress();
  EXPECT_GT(partly, 0);
  EXPECT_LT(partly, 1);
  player().seconds(FingerGuide::kIdleSeconds - 0.2f);
  EXPECT_FALSE(handShown());
  player().seconds(0.3f);
  EXPECT_TRUE(handShown()) << "shown again after a few seconds without progress";
  EXPECT_NE(caption().find("polish"), std::string::npos);
  paintNail("Paint_brush", [] { return PaintBrushl_Working1::instance->target_lock; });
  stopWatching();
  EXPECT_EQ(mismatches_, 0);
  EXPECT_TRUE(polish->completed);
  EXPECT_EQ(fullLabel_, "Polish done!");
  player().seconds(0.6f);

  // Glitter: the wand, three stickers.
  ASSERT_EQ(State_Control::States, State_Control::Glittering);
  EXPECT_EQ(caption(), "Tap the glitter wand");
  slideIn(3);
  EXPECT_NE(caption().find("wand"), std::string::npos);
  EXPECT_TRUE(handVisits("Glitter_brush"));
  watchTheCue(State_Control::Glittering, [] { return Glitter_working::instance->count == 3; });
  placeStickers();
  player().seconds(0.6f);
  stopWatching();
  EXPECT_EQ(mismatches_, 0);
  EXPECT_EQ(fullLabel_, "All stickers found!");
  ASSERT_EQ(State_Control::States, State_Control::Finished);
  EXPECT_FALSE(handShown());
  EXPECT_LT(progress(), 0) << "the cue goes when the work is done";
}

}  // namespace
