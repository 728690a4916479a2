// The polish brush and the design brushes: dragging, the movement sampler and the brushing sound.

#include <gtest/gtest.h>

#include "level/Brush_Dragging.h"
#include "level/finger_scene.h"
#include "level/level_messages.h"
#include "shell/UiControl.h"

namespace {

constexpr eng::Vec3 kOnNail{0, 3.5f, 0};  // inside the nail's colour area, clear of the pieces
constexpr eng::Vec3 kOffNail{-3, -3, 0};

class PolishBrush : public FingerSceneTest {
 protected:
  // Painting stage reached through the stage machine, the brush slid in and picked up.
  void pickUp() {
    frames(1);
    tap(icons[1]->gameObject());
    State_Control::States = State_Control::Clipped;
    seconds(0.5f);
    ASSERT_EQ(State_Control::States, State_Control::Painting);
    press(polish->gameObject());
    ASSERT_TRUE(polish->dragging);
  }
};

TEST_F(PolishBrush, PickedUpInThePaintingStageAndReturnedWhenReleased) {
  pickUp();
  EXPECT_EQ(SoundBank::plays(10), 1);
  moveTo(kOffNail);
  EXPECT_NEAR(at(&polish->gameObject()).x, kOffNail.x, 1e-3f);
  lift();
  seconds(0.5f);
  EXPECT_NEAR(at(&polish->gameObject()).x, kRest.x, 1e-5f);
  EXPECT_NEAR(at(&polish->gameObject()).y, kRest.y, 1e-5f);
}

TEST_F(PolishBrush, LockedOrOutsideItsStageItIgnoresTouches) {
  pickUp();
  lift();
  seconds(0.5f);
  polish->target_lock = true;
  press(polish->gameObject());
  EXPECT_FALSE(polish->dragging);
  lift();
  polish->target_lock = false;
  State_Control::States = State_Control::Glittering;
  press(polish->gameObject());
  EXPECT_FALSE(polish->dragging);
  EXPECT_EQ(SoundBank::plays(10), 1);
}

TEST_F(PolishBrush, BrushingSoundStartsOncePerMovementAndStopsAfterATenthAtRest) {
  pickUp();
  glide(kRest, kOnNail, 10);
  glide(kOnNail, kOnNail + eng::Vec3{1, 0, 0}, 20);
  EXPECT_TRUE(polish->is_moving);
  EXPECT_EQ(SoundBank::plays(1), 1);
  EXPECT_TRUE(SoundBank::playing(1));

  // Held still: sound 1 stops once a whole 0.1 s sample has seen the brush at rest. The first
  // such sample starts on the frame after the last move and is read on the frame after it ends.
  seconds(0.1f);
  EXPECT_TRUE(SoundBank::playing(1));
  frames(2);
  EXPECT_FALSE(SoundBank::playing(1));
  EXPECT_FALSE(polish->bIsOnTheMove);

  glide(kOnNail + eng::Vec3{1, 0, 0}, kOnNail, 10);
  EXPECT_EQ(SoundBank::plays(1), 2) << "moving again restarts it once";
}

TEST_F(PolishBrush, LeavingTheNailStopsTheSoundAtOnceEvenWhenLocked) {
  pickUp();
  glide(kRest, kOnNail, 20);
  ASSERT_TRUE(SoundBank::playing(1));
  polish->target_lock = true;  // as after the canvas completion
  polish->transform().setPosition(kOffNail);
  frames(1);
  EXPECT_FALSE(polish->is_moving);
  EXPECT_FALSE(polish->one_time);
  EXPECT_FALSE(SoundBank::playing(1));
}

TEST_F(PolishBrush, WhilePausedTheSamplerRunsButTheBrushNeitherFollowsNorSounds) {
  pickUp();
  glide(kRest, kOnNail, 10);
  seconds(0.2f);  // at rest: sound stopped
  const int before = SoundBank::plays(1);
  UiControl::Gameplay_Pause = true;
  moveTo(kOnNail + eng::Vec3{1, 0, 0});
  EXPECT_NEAR(at(&polish->gameObject()).x, kOnNail.x, 1e-3f) << "no follow while paused";
  polish->transform().setPosition(kOnNail + eng::Vec3{0.5f, 0, 0});  // moved by something else
  seconds(0.1f);
  EXPECT_TRUE(polish->bIsOnTheMove);
  EXPECT_EQ(SoundBank::plays(1), before);
  UiControl::Gameplay_Pause = false;
  frames(1);
  EXPECT_EQ(SoundBank::plays(1), before + 1);
}

// Two design brushes as the palette has them; the finger scene around them is the fixture's.
class DesignBrush : public FingerSceneTest {
 protected:
  Brush_Dragging* colour = nullptr;
  Brush_Dragging* sparkle = nullptr;
  eng::GameObject* designArea = nullptr;

  void buildExtras(eng::Engine& e) override {
    designArea = &e.createObject("Nails_colliders");
    designArea->transform().setPosition({0, -7, 0});
    designArea->addComponent<eng::BoxCollider2D>().size = {3, 2};
    colour = &brush(e, "Brush");
    sparkle = &brush(e, "Glitter_Brush");
    sparkle->gameObject().setActive(false);
  }
  static Brush_Dragging& brush(eng::Engine& e, const char* name) {
    eng::GameObject& o = e.createObject(name);
    o.transform().setPosition({3.86f, -0.96f, 0});
    o.addComponent<eng::SpriteRenderer>().sortingOrder = 10;
    auto& box = o.addComponent<eng::BoxCollider2D>();
    box.size = {0.6f, 0.6f};
    box.isTrigger = true;
    return o.addComponent<Brush_Dragging>();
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
  frames(1);
  State_Control::States = State_Control::Glittering;
  press(colour->gameObject());
  EXPECT_TRUE(colour->dragging);
  EXPECT_EQ(SoundBank::plays(10), 0) << "no grab sound";
  moveTo({0, -4, 0});
  lift();
  seconds(0.1f);
  EXPECT_NEAR(at(&colour->gameObject()).x, (0 + 3.86f) / 2, 1e-3f);
  seconds(0.1f);
  EXPECT_NEAR(at(&colour->gameObject()).x, 3.86f, 1e-5f);
  EXPECT_NEAR(at(&colour->gameObject()).y, -0.96f, 1e-5f);
}

TEST_F(DesignBrush, ReleasedWhilePausedItStaysWhereItWas) {
  frames(1);
  press(colour->gameObject());
  moveTo({0, -4, 0});
  UiControl::Gameplay_Pause = true;
  lift();
  seconds(0.3f);
  EXPECT_TRUE(colour->dragging);
  EXPECT_NEAR(at(&colour->gameObject()).x, 0, 1e-3f);
}

TEST_F(DesignBrush, ContactWithTheDesignAreaIsLoggedAndDrivesTheSound) {
  frames(1);
  press(colour->gameObject());
  glide({3.86f, -0.96f, 0}, {0, -7, 0}, 20);
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::BrushEntersNail));
  EXPECT_EQ(SoundBank::plays(1), 1);
  moveTo({-4, -4, 0});
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::BrushLeavesNail));
  EXPECT_FALSE(SoundBank::playing(1));
  // The polish brush's area means nothing to a design brush.
  glide({-4, -4, 0}, kOnNail, 10);
  EXPECT_FALSE(colour->is_moving);
  EXPECT_EQ(SoundBank::plays(1), 1);
}

}  // namespace
