// The glitter and sticker brush: stickers of the set in play, the completion and its slide-out.

#include <gtest/gtest.h>

#include "level/finger_scene.h"
#include "level/level_messages.h"
#include "shell/UiControl.h"

namespace {

class GlitterBrush : public FingerSceneTest {
 protected:
  // The decorating stage reached through the stage machine, the brush slid in and picked up.
  void pickUp() {
    frames(1);
    tap(icons[2]->gameObject());
    State_Control::States = State_Control::Painted;
    seconds(0.5f);
    ASSERT_EQ(State_Control::States, State_Control::Glittering);
    press(glitter->gameObject());
    ASSERT_TRUE(glitter->dragging);
  }
  eng::GameObject* sticker(const char* name) { return engine.find(name); }
};

TEST_F(GlitterBrush, StickerOfTheSetFadesInOverTwoSecondsAndCountsOnce) {
  pickUp();
  EXPECT_EQ(SoundBank::plays(10), 1);
  eng::GameObject* dots = sticker("dots");
  ASSERT_TRUE(colliderOn(dots)) << "set 1 is switched on when the brush starts";
  moveTo(at(dots));
  EXPECT_EQ(glitter->count, 1);
  EXPECT_FALSE(colliderOn(dots));
  seconds(1);
  EXPECT_NEAR(alpha(dots), 0.5f, 0.02f);
  moveTo({-3, -6, 0});
  moveTo(at(dots));
  seconds(1.1f);
  EXPECT_EQ(glitter->count, 1);
  EXPECT_FLOAT_EQ(alpha(dots), 1);
}

TEST_F(GlitterBrush, StickersOfAnotherSetAndOtherObjectsDoNothing) {
  pickUp();
  moveTo(at(sticker("Cartoon")));  // set 3, its collider on as the scene left it
  moveTo(at(sticker("small_patrn")));
  moveTo({0, 3.5f, 0});  // the nail's colour area
  seconds(0.5f);
  EXPECT_EQ(glitter->count, 0);
  EXPECT_TRUE(colliderOn(sticker("Cartoon")));
  EXPECT_FLOAT_EQ(alpha(sticker("Cartoon")), 0);
}

TEST_F(GlitterBrush, ThreeStickersCompleteOnceAndTheStageEndsWhenTheSlideOutEnds) {
  pickUp();
  moveTo(at(sticker("dots")));
  moveTo(at(sticker("star_fish")));
  EXPECT_FALSE(glitter->target_lock);
  moveTo(at(sticker("flower_design")));  // counted after this frame's own steps
  frames(1);
  EXPECT_TRUE(glitter->target_lock);
  EXPECT_FALSE(glitter->dragging);
  EXPECT_EQ(SoundBank::plays(7), 1);
  EXPECT_FALSE(glitter->Completion_particles->particles().empty());
  seconds(0.5f - kFrame);
  EXPECT_EQ(State_Control::States, State_Control::Glittering);
  EXPECT_LT(at(&glitter->gameObject()).x, 17);
  frames(1);
  EXPECT_EQ(State_Control::States, State_Control::Glittered);
  EXPECT_FLOAT_EQ(at(&glitter->gameObject()).x, 17);
  frames(1);
  EXPECT_EQ(State_Control::States, State_Control::Finished);
  seconds(1);
  EXPECT_EQ(SoundBank::plays(7), 1) << "the completion started in one frame only";
  EXPECT_FLOAT_EQ(at(&glitter->gameObject()).x, 17);
}

TEST_F(GlitterBrush, LockedBrushIgnoresTouchesDuringItsSlideOut) {
  glitter->Objects = 2;
  glitter->Objects3 = false;
  pickUp();
  moveTo(at(sticker("small_patrn")));  // a single sticker completes set 2
  frames(1);
  ASSERT_TRUE(glitter->target_lock);
  lift();
  press(glitter->gameObject());
  EXPECT_FALSE(glitter->dragging);
  lift();
  EXPECT_EQ(SoundBank::plays(10), 1);
  seconds(0.5f);
  EXPECT_FLOAT_EQ(at(&glitter->gameObject()).x, 17);
}

TEST_F(GlitterBrush, PausedContactsDoNotCount) {
  pickUp();
  UiControl::Gameplay_Pause = true;
  sticker("dots")->transform().setPosition(at(&glitter->gameObject()));
  frames(2);
  EXPECT_EQ(glitter->count, 0);
  EXPECT_TRUE(colliderOn(sticker("dots")));
}

TEST_F(GlitterBrush, SceneDefaultThatCanNeverCompleteIsReported) {
  glitter->Objects = 2;
  glitter->Objects3 = true;
  frames(1);
  EXPECT_EQ(eng::Log::count(msg::StickerSetTwoTooSmall), 1);
}

}  // namespace
