// The polish brush and the design brushes: dragging, the movement sampler and the brushing sound.

#include <gtest/gtest.h>

#include "level/Brush_Dragging.h"
#include "level/level_messages.h"
#include "shell/UiControl.h"
#include "support/finger_stage_fixture.h"

namespace {

constexpr eng::Vec3 kOnNail = content::finger::kNailCentre;  // inside the nail's colour area
constexpr eng::Vec3 kOffNail{-3, -3, 0};

class PolishBrush : public FingerSceneTest {
 protected:
  // Painting stage reached through the stage machine, the brush slid in and picked up.
  void pickUp() {
    pastIntro();  // the finger has arrived and the nail's areas are on
    player().tap(icons[1]->gameObject());
    State_Control::States = State_Control::Clipped;
    player().seconds(0.5f);
    ASSERT_EQ(State_Control::States, State_Control::Painting);
    player().press(polish->gameObject());
    ASSERT_TRUE(polish->dragging);
  }
};

TEST_F(PolishBrush, PickedUpInThePaintingStageAndReturnedWhenReleased) {
  pickUp();
  EXPECT_EQ(SoundBank::plays(10), 1);
  player().moveTo(kOffNail);
  EXPECT_NEAR(at(&polish->gameObject()).x, kOffNail.x, 1e-3f);
  player().lift();
  player().seconds(0.5f);
  EXPECT_NEAR(at(&polish->gameObject()).x, kRest.x, 1e-5f);
  EXPECT_NEAR(at(&polish->gameObject()).y, kRest.y, 1e-5f);
}

TEST_F(PolishBrush, LockedOrOutsideItsStageItIgnoresTouches) {
  pickUp();
  player().lift();
  player().seconds(0.5f);
  polish->target_lock = true;
  player().press(polish->gameObject());
  EXPECT_FALSE(polish->dragging);
  player().lift();
  polish->target_lock = false;
  State_Control::States = State_Control::Glittering;
  player().press(polish->gameObject());
  EXPECT_FALSE(polish->dragging);
  EXPECT_EQ(SoundBank::plays(10), 1);
}

TEST_F(PolishBrush, BrushingSoundStartsOncePerMovementAndStopsAfterATenthAtRest) {
  pickUp();
  player().glide(kRest, kOnNail, 10);
  player().glide(kOnNail, kOnNail + eng::Vec3{1, 0, 0}, 20);
  EXPECT_TRUE(polish->is_moving);
  EXPECT_EQ(SoundBank::plays(1), 1);
  EXPECT_TRUE(SoundBank::playing(1));

  // Held still: sound 1 stops once a whole 0.1 s sample has seen the brush at rest. The first
  // such sample starts on the frame after the last move and is read on the frame after it ends.
  player().seconds(0.1f);
  EXPECT_TRUE(SoundBank::playing(1));
  player().frames(2);
  EXPECT_FALSE(SoundBank::playing(1));
  EXPECT_FALSE(polish->bIsOnTheMove);

  player().glide(kOnNail + eng::Vec3{1, 0, 0}, kOnNail, 10);
  EXPECT_EQ(SoundBank::plays(1), 2) << "moving again restarts it once";
}

TEST_F(PolishBrush, LeavingTheNailStopsTheSoundAtOnceEvenWhenLocked) {
  pickUp();
  player().glide(kRest, kOnNail, 20);
  ASSERT_TRUE(SoundBank::playing(1));
  polish->target_lock = true;  // as after the canvas completion
  polish->transform().setPosition(kOffNail);
  player().frames(1);
  EXPECT_FALSE(polish->is_moving);
  EXPECT_FALSE(polish->one_time);
  EXPECT_FALSE(SoundBank::playing(1));
}

TEST_F(PolishBrush, WhilePausedTheSamplerRunsButTheBrushNeitherFollowsNorSounds) {
  pickUp();
  player().glide(kRest, kOnNail, 10);
  player().seconds(0.2f);  // at rest: sound stopped
  const int before = SoundBank::plays(1);
  UiControl::Gameplay_Pause = true;
  player().moveTo(kOnNail + eng::Vec3{1, 0, 0});
  EXPECT_NEAR(at(&polish->gameObject()).x, kOnNail.x, 1e-3f) << "no follow while paused";
  polish->transform().setPosition(kOnNail + eng::Vec3{0.5f, 0, 0});  // moved by something else
  player().seconds(0.1f);
  EXPECT_TRUE(polish->bIsOnTheMove);
  EXPECT_EQ(SoundBank::plays(1), before);
  UiControl::Gameplay_Pause = false;
  player().frames(1);
  EXPECT_EQ(SoundBank::plays(1), before + 1);
}

// The palette's two design brushes in the finger scene, past its intro: the colour brush shown
// as a colour pick shows it, and the nail's design area on as the palette turns it on.
class DesignBrush : public FingerSceneTest {
 protected:
  Brush_Dragging* colour = nullptr;
  Brush_Dragging* sparkle = nullptr;
  eng::GameObject* designArea = nullptr;

  void SetUp() override {
    FingerSceneTest::SetUp();
    colour = player().object("Brush")->getComponent<Brush_Dragging>();
    sparkle = player().object("Glitter_Brush")->getComponent<Brush_Dragging>();
    designArea = player().object("Nails_colliders");
    pastIntro();
    colour->gameObject().setActive(true);
    designArea->getComponent<eng::Collider2D>()->setEnabled(true);
  }
};

TEST_F(DesignBrush, InstanceIsTheBrushEnabledLast) {
  EXPECT_EQ(Brush_Dragging::instance, colour);
  sparkle->gameObject().setActive(true);
  EXPECT_EQ(Brush_Dragging::instance, sparkle);
  sparkle->gameObject().setActive(false);
  colour->gameObject().setActive(false);
  colour->gameObject().setActive(true);
  EXPECT_EQ(Brush_Dragging::instance, colour);
}

TEST_F(DesignBrush, DragsInAnyStageAndReturnsInATenthAndAHalfLinearly) {
  player().frames(1);
  State_Control::States = State_Control::Glittering;
  player().press(colour->gameObject());
  EXPECT_TRUE(colour->dragging);
  EXPECT_EQ(SoundBank::plays(10), 0) << "no grab sound";
  player().moveTo({0, -4, 0});
  player().lift();
  player().seconds(0.1f);
  constexpr eng::Vec3 kRestAt = content::finger::kDesignBrushRest;
  EXPECT_NEAR(at(&colour->gameObject()).x, (0 + kRestAt.x) / 2, 1e-3f);
  EXPECT_NEAR(at(&colour->gameObject()).y, (-4 + kRestAt.y) / 2, 1e-3f);
  player().seconds(0.1f);
  EXPECT_NEAR(at(&colour->gameObject()).x, kRestAt.x, 1e-5f);
  EXPECT_NEAR(at(&colour->gameObject()).y, kRestAt.y, 1e-5f);
}

TEST_F(DesignBrush, ReleasedWhilePausedItStaysWhereItWas) {
  player().frames(1);
  player().press(colour->gameObject());
  player().moveTo({0, -4, 0});
  UiControl::Gameplay_Pause = true;
  player().lift();
  player().seconds(0.3f);
  EXPECT_TRUE(colour->dragging);
  EXPECT_NEAR(at(&colour->gameObject()).x, 0, 1e-3f);
}

TEST_F(DesignBrush, ContactWithTheDesignAreaIsLoggedAndDrivesTheSound) {
  player().frames(1);
  player().press(colour->gameObject());
  player().glide(content::finger::kDesignBrushRest, at(designArea), 20);
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::BrushEntersNail));
  EXPECT_EQ(SoundBank::plays(1), 1);
  player().moveTo({-4, -4, 0});
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::BrushLeavesNail));
  EXPECT_FALSE(SoundBank::playing(1));
  // The polish brush's area (the same box on the nail) means nothing to a design brush.
  designArea->getComponent<eng::Collider2D>()->setEnabled(false);
  player().glide({-4, -4, 0}, kOnNail, 10);
  ASSERT_TRUE(colliderOn(colourArea));
  EXPECT_FALSE(colour->is_moving);
  EXPECT_EQ(SoundBank::plays(1), 1);
}

}  // namespace
