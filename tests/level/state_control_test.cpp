// The stage machine's hand-overs, the tool icons and leaving the finger scene.

#include <gtest/gtest.h>

#include "level/level_messages.h"
#include "shell/LoadingScreen.h"
#include "shell/UiControl.h"
#include "support/finger_stage_fixture.h"

namespace {

using StageMachine = FingerSceneTest;

// States is static and survives between visits, so the entry has to reset it. The reset happens
// even while paused, whereas the step from Startup to Clipping waits for the pause to end.
TEST_F(StageMachine, EveryEntryStartsAtZeroAndTheFirstUnpausedFrameStartsClipping) {
  State_Control::States = State_Control::Glittered;  // left over from an earlier visit
  UiControl::Gameplay_Pause = true;
  player().frames(3);
  EXPECT_EQ(State_Control::States, State_Control::Startup);
  EXPECT_FALSE(cameraButton->activeSelf());
  EXPECT_FALSE(leaveButton->activeSelf());
  UiControl::Gameplay_Pause = false;
  player().frames(1);
  EXPECT_EQ(State_Control::States, State_Control::Clipping);
  EXPECT_EQ(stages->show_states, State_Control::Startup);  // copied before the hand-over
  player().frames(1);
  EXPECT_EQ(stages->show_states, State_Control::Clipping);
}

// A pending value is what a tool leaves when it is done; next is the stage the machine must turn
// it into.
struct PendingHandOver {
  int pending;
  int next;
};

class HandOver : public FingerSceneTest, public ::testing::WithParamInterface<PendingHandOver> {};

TEST_P(HandOver, WaitsWhilePausedAndHappensOnTheFirstUnpausedFrame) {
  player().frames(1);
  UiControl::Gameplay_Pause = true;
  // Written after the first frame, because the entry resets States and would wipe out an earlier
  // value.
  State_Control::States = GetParam().pending;
  player().frames(5);
  EXPECT_EQ(State_Control::States, GetParam().pending);
  // The displayed copy follows States even during the pause; only the hand-over itself is held
  // back.
  EXPECT_EQ(stages->show_states, GetParam().pending);
  EXPECT_FALSE(stages->Particle2->gameObject().activeSelf());
  EXPECT_FALSE(stages->Particle3->gameObject().activeSelf());
  EXPECT_FALSE(cameraButton->activeSelf());

  UiControl::Gameplay_Pause = false;
  player().frames(1);
  EXPECT_EQ(State_Control::States, GetParam().next);
  player().frames(1);
  EXPECT_EQ(State_Control::States, GetParam().next) << "each hand-over happens once";
  player().seconds(0.1f);

  // A row also checks what must not happen. With Painted pending, the glitter brush becomes
  // visible and touchable, while the polish brush stays transparent and untouchable because its
  // own hand-over did not run.
  const bool painting = GetParam().next == State_Control::Painting;
  const bool glittering = GetParam().next == State_Control::Glittering;
  const bool finished = GetParam().next == State_Control::Finished;
  EXPECT_EQ(stages->Particle2->gameObject().activeSelf(), painting);
  EXPECT_EQ(colliderOn(&polish->gameObject()), painting);
  EXPECT_FLOAT_EQ(alpha(&polish->gameObject()), painting ? 1.0f : 0.0f);
  EXPECT_EQ(stages->Particle3->gameObject().activeSelf(), glittering);
  EXPECT_EQ(colliderOn(&glitter->gameObject()), glittering);
  EXPECT_FLOAT_EQ(alpha(&glitter->gameObject()), glittering ? 1.0f : 0.0f);
  EXPECT_EQ(cameraButton->activeSelf(), finished);
  EXPECT_EQ(leaveButton->activeSelf(), finished);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, HandOver,
    ::testing::Values(PendingHandOver{State_Control::Clipped, State_Control::Painting},
                      PendingHandOver{State_Control::Painted, State_Control::Glittering},
                      PendingHandOver{State_Control::Glittered, State_Control::Finished}));

TEST_F(StageMachine, ClippingHandOverSwitchesTheClipperOff) {
  // The intro has to enable the clipper's collider first, or the check below would pass without
  // the hand-over doing anything.
  pastIntro();
  State_Control::States = State_Control::Clipped;
  player().frames(1);
  EXPECT_FALSE(colliderOn(&clipper->gameObject()));
}

// With a single entry in the list, the hand-overs beyond it find no flag of their own. They are
// treated as not done yet, so Glittered still leads to Finished.
TEST_F(StageMachine, ShortOnceListIsReportedAndCountsAsFalse) {
  stages->off = {false};
  player().frames(1);
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Error, msg::StateControlOffShort, {1}));
  EXPECT_EQ(State_Control::States, State_Control::Clipping);
  State_Control::States = State_Control::Glittered;
  player().frames(1);
  EXPECT_EQ(State_Control::States, State_Control::Finished);
}

TEST_F(StageMachine, LeavingPlaysTheButtonSoundAtOnceAndGoesThroughTheLoadingScreen) {
  player().frames(1);
  stages->scene_loading();
  EXPECT_EQ(SoundBank::plays(3), 1);
  // The scene change comes 0.2 s after the call. Scene 1 becomes current first, and the final
  // destination waits in loadlevelindex.
  player().seconds(0.2f - kFrame);
  EXPECT_EQ(engine().currentScene(), kFingerScene);
  player().frames(1);
  EXPECT_EQ(engine().currentScene(), 1);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
}

using ToolIcons = FingerSceneTest;

// The pause is lifted right after the tap, so the touch itself falls within it. The paused frame
// also counts towards the slide, which is why the next wait is one frame shorter than 0.25 s.
TEST_F(ToolIcons, IconSlidesItsToolInEvenWhilePausedButTheToolWaitsForItsStage) {
  player().frames(1);
  UiControl::Gameplay_Pause = true;
  player().tap(icons[0]->gameObject());
  UiControl::Gameplay_Pause = false;
  EXPECT_EQ(SoundBank::plays(6), 1);
  EXPECT_FALSE(colliderOn(&icons[0]->gameObject()));
  player().seconds(0.25f - kFrame);  // half way: the slide is linear
  // Half of the way from -8 to -3.58 is -5.79.
  EXPECT_NEAR(at(&clipper->gameObject()).x, (kParked.x + kRest.x) / 2, 1e-3f);
  player().seconds(0.25f);
  EXPECT_FLOAT_EQ(at(&clipper->gameObject()).x, kRest.x);
  EXPECT_FLOAT_EQ(at(&clipper->gameObject()).y, kParked.y);
  EXPECT_FLOAT_EQ(alpha(&icons[0]->gameObject()), 0.6f);

  // Slid in before the intro enabled its collider: the clipper cannot be picked up yet.
  player().press(clipper->gameObject());
  EXPECT_FALSE(clipper->dragging);
  player().lift();
  player().tap(icons[0]->gameObject());
  EXPECT_EQ(SoundBank::plays(6), 1) << "a touched icon stays untouchable";
}

TEST_F(ToolIcons, EachIconActsOnItsOwnToolAndHint) {
  player().seconds(2.6f);  // the intro has popped the icons in
  // The hints are lit by hand so that all three can be seen to react or not. Icon 1 is left
  // untouched, and so its hint stays on and the clipper stays parked.
  stages->Particle1->gameObject().setActive(true);
  stages->Particle2->gameObject().setActive(true);
  stages->Particle3->gameObject().setActive(true);
  player().tap(icons[1]->gameObject());
  player().tap(icons[2]->gameObject());
  player().seconds(0.5f);
  EXPECT_FLOAT_EQ(at(&polish->gameObject()).x, kRest.x);
  EXPECT_FLOAT_EQ(at(&glitter->gameObject()).x, kRest.x);
  EXPECT_FLOAT_EQ(at(&clipper->gameObject()).x, kParked.x);
  EXPECT_TRUE(stages->Particle1->gameObject().activeSelf());
  EXPECT_FALSE(stages->Particle2->gameObject().activeSelf());
  EXPECT_FALSE(stages->Particle3->gameObject().activeSelf());
  EXPECT_FALSE(colliderOn(&polish->gameObject())) << "the brushes wait for their hand-over";
}

// Besides leaving the clipper parked, an unknown number leaves the icon itself touchable and fully
// opaque, unlike a known one, which disables its collider and fades to 0.6. The number is still
// copied to show_number.
TEST_F(ToolIcons, IconWithAnUnknownNumberOnlyPlaysItsSound) {
  icons[0]->Number = 7;
  player().frames(1);
  player().tap(icons[0]->gameObject());
  player().seconds(0.5f);
  EXPECT_EQ(SoundBank::plays(6), 1);
  EXPECT_EQ(at(&clipper->gameObject()), kParked);
  EXPECT_TRUE(colliderOn(&icons[0]->gameObject()));
  EXPECT_FLOAT_EQ(alpha(&icons[0]->gameObject()), 1.0f);
  EXPECT_EQ(icons[0]->show_number, 7);
}

}  // namespace
