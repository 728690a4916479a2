// The glitter and sticker brush: stickers of the set in play, the completion and its slide-out.

#include <gtest/gtest.h>

#include <string>
#include "level/level_messages.h"
#include "shell/UiControl.h"
#include "support/finger_stage_fixture.h"

namespace {

class GlitterBrush : public FingerSceneTest {
 protected:
  // The decorating stage reached through the stage machine, the brush slid in and picked up.
  void pickUp() {
    pastIntro();  // the icons have popped in and the nail's areas are on
    player().tap(icons[2]->gameObject());
    State_Control::States = State_Control::Painted;
    player().seconds(0.5f);
    ASSERT_EQ(State_Control::States, State_Control::Glittering);
    player().press(glitter->gameObject());
    ASSERT_TRUE(glitter->dragging);
  }
  eng::GameObject* sticker(const char* name) { return engine().find(name); }
  // Where the wand's working point goes for its box, which reaches far past its star, to meet
  // this sticker of set 1 and neither other one: beside it or below it, away from the others.
  eng::Vec3 onlyOn(const char* name) {
    const eng::Vec3 aside = std::string(name) == "dots"        ? eng::Vec3{-1.1f, 0, 0}
                            : std::string(name) == "star_fish" ? eng::Vec3{0.6f, 0, 0}
                                                               : eng::Vec3{0, -0.25f, 0};
    return at(sticker(name)) + aside;
  }
};

TEST_F(GlitterBrush, StickerOfTheSetFadesInOverTwoSecondsAndCountsOnce) {
  pickUp();
  EXPECT_EQ(SoundBank::plays(10), 1);
  eng::GameObject* dots = sticker("dots");
  ASSERT_TRUE(colliderOn(dots)) << "set 1 is switched on when the brush starts";
  player().moveTo(onlyOn("dots"));
  EXPECT_EQ(glitter->count, 1);
  EXPECT_FALSE(colliderOn(dots));
  player().seconds(1);
  EXPECT_NEAR(alpha(dots), 0.5f, 0.02f);
  player().moveTo({-3, -6, 0});
  player().moveTo(onlyOn("dots"));
  player().seconds(1.1f);
  EXPECT_EQ(glitter->count, 1);
  EXPECT_FLOAT_EQ(alpha(dots), 1);
}

TEST_F(GlitterBrush, StickersOfAnotherSetAndOtherObjectsDoNothing) {
  pickUp();
  // Set 1 out of the wand's reach (it meets every sticker near the one it is on).
  for (const char* name : {"dots", "star_fish", "flower_design"})
    sticker(name)->getComponent<eng::Collider2D>()->setEnabled(false);
  player().moveTo(at(sticker("Cartoon")));  // set 3, its collider on as the scene left it
  player().moveTo(at(sticker("small_patrn")));
  player().moveTo(at(colourArea));
  player().seconds(0.5f);
  EXPECT_EQ(glitter->count, 0);
  EXPECT_TRUE(colliderOn(sticker("Cartoon")));
  EXPECT_FLOAT_EQ(alpha(sticker("Cartoon")), 0);
}

TEST_F(GlitterBrush, ThreeStickersCompleteOnceAndTheStageEndsWhenTheSlideOutEnds) {
  pickUp();
  player().moveTo(onlyOn("dots"));
  player().moveTo(onlyOn("star_fish"));
  EXPECT_FALSE(glitter->target_lock);
  player().moveTo(onlyOn("flower_design"));  // counted after this frame's own steps
  player().frames(1);
  EXPECT_TRUE(glitter->target_lock);
  EXPECT_FALSE(glitter->dragging);
  EXPECT_EQ(SoundBank::plays(7), 1);
  EXPECT_FALSE(glitter->Completion_particles->particles().empty());
  player().seconds(0.5f - kFrame);
  EXPECT_EQ(State_Control::States, State_Control::Glittering);
  EXPECT_LT(at(&glitter->gameObject()).x, 17);
  player().frames(1);
  EXPECT_EQ(State_Control::States, State_Control::Glittered);
  EXPECT_FLOAT_EQ(at(&glitter->gameObject()).x, 17);
  player().frames(1);
  EXPECT_EQ(State_Control::States, State_Control::Finished);
  player().seconds(1);
  EXPECT_EQ(SoundBank::plays(7), 1) << "the completion started in one frame only";
  EXPECT_FLOAT_EQ(at(&glitter->gameObject()).x, 17);
}

// Reference variant 1: its set (2) is the one sticker in the middle of the nail.
class GlitterBrushSetTwo : public GlitterBrush {
 protected:
  GlitterBrushSetTwo() { referenceVariant = 1; }
};

TEST_F(GlitterBrushSetTwo, LockedBrushIgnoresTouchesDuringItsSlideOut) {
  pickUp();
  ASSERT_EQ(glitter->Objects, 2);
  ASSERT_FALSE(glitter->Objects3);
  player().moveTo(at(sticker("small_patrn")));  // a single sticker completes set 2
  player().frames(1);
  ASSERT_TRUE(glitter->target_lock);
  player().lift();
  player().press(glitter->gameObject());
  EXPECT_FALSE(glitter->dragging);
  player().lift();
  EXPECT_EQ(SoundBank::plays(10), 1);
  player().seconds(0.5f);
  EXPECT_FLOAT_EQ(at(&glitter->gameObject()).x, 17);
}

TEST_F(GlitterBrush, PausedContactsDoNotCount) {
  pickUp();
  UiControl::Gameplay_Pause = true;
  sticker("dots")->transform().setPosition(at(&glitter->gameObject()));
  player().frames(2);
  EXPECT_EQ(glitter->count, 0);
  EXPECT_TRUE(colliderOn(sticker("dots")));
}

TEST_F(GlitterBrush, SceneDefaultThatCanNeverCompleteIsReported) {
  glitter->Objects = 2;
  glitter->Objects3 = true;
  player().frames(1);
  EXPECT_EQ(eng::Log::count(msg::StickerSetTwoTooSmall), 1);
}

}  // namespace
