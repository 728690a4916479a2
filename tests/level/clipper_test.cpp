// The nail clipper: dragging, the pieces in order, the completion and its slide-out.

#include <gtest/gtest.h>

#include "shell/UiControl.h"
#include "support/finger_stage_fixture.h"

namespace {

class Clipper : public FingerSceneTest {
 protected:
  // Past the intro with the clipper slid in and picked up.
  void pickUp() {
    pastIntro();
    player().tap(icons[0]->gameObject());
    player().seconds(0.5f);
    player().press(clipper->gameObject());
    ASSERT_TRUE(clipper->dragging);
  }
  // Clips the pieces of the variant in play one after the other, each after the previous fall.
  void clipAll(const std::vector<eng::GameObject*>& pieces) {
    for (eng::GameObject* p : pieces) {
      player().moveTo(justInsideLeftEdge(p));
      player().seconds(0.5f);  // the fall that unlocks the next piece
    }
  }
};

TEST_F(Clipper, FollowsTheFingerWhileHeldAndReturnsLinearlyWhenReleased) {
  pickUp();
  EXPECT_EQ(SoundBank::plays(10), 1);
  EXPECT_TRUE(SoundBank::playing(10));
  const eng::Vec3 spot{1, -3, 0};
  player().moveTo(spot);
  EXPECT_NEAR(at(&clipper->gameObject()).x, spot.x, 1e-3f);
  EXPECT_NEAR(at(&clipper->gameObject()).y, spot.y, 1e-3f);
  player().lift();
  EXPECT_FALSE(clipper->dragging);
  player().seconds(0.25f);
  const eng::Vec3 half = (spot + kRest) * 0.5f;
  EXPECT_NEAR(at(&clipper->gameObject()).x, half.x, 1e-3f);
  EXPECT_NEAR(at(&clipper->gameObject()).y, half.y, 1e-3f);
  player().seconds(0.25f);
  EXPECT_NEAR(at(&clipper->gameObject()).x, kRest.x, 1e-5f);
  EXPECT_NEAR(at(&clipper->gameObject()).y, kRest.y, 1e-5f);
}

TEST_F(Clipper, PiecesFallInOrderAndEachUnlocksTheNextWhenItsFallEnds) {
  pickUp();
  // The clipper's box over the second piece only: its collider is still off.
  player().moveTo(at(fourPieces[1]) + eng::Vec3{0.85f, 0, 0});
  EXPECT_EQ(clipper->count, 0);
  player().moveTo(at(fourPieces[0]));
  EXPECT_EQ(clipper->count, 1);
  EXPECT_EQ(SoundBank::plays(11), 1);
  EXPECT_FALSE(SoundBank::playing(10)) << "a contact stops the grab sound";
  const double clippedAt = engine().timeExact();
  player().moveTo(at(fourPieces[1]));  // too early: the first piece is still falling
  EXPECT_EQ(clipper->count, 1);
  while (!colliderOn(fourPieces[1]) && engine().timeExact() < clippedAt + 1) player().frames(1);
  EXPECT_NEAR(engine().timeExact() - clippedAt, 0.5, 1e-6) << "unlocked when the fall ends";
  EXPECT_EQ(clipper->count, 2) << "the clipper's blades were waiting on it: it counts at once";
  EXPECT_FLOAT_EQ(at(fourPieces[0]).y, -17);
}

TEST_F(Clipper, APieceThatUnlocksUnderTheHeldClippersBodyWaitsToBeTouched) {
  pickUp();
  player().moveTo(at(fourPieces[0]));
  ASSERT_EQ(clipper->count, 1);
  // Hold the clipper with its body, not its blades, over the second piece.
  const eng::Vec3 body = at(fourPieces[1]) + eng::Vec3{0.6f, 0, 0};
  player().moveTo(body);
  player().seconds(0.6f);
  ASSERT_TRUE(colliderOn(fourPieces[1]));
  EXPECT_EQ(clipper->count, 1) << "it fell by itself";
  EXPECT_NE(at(fourPieces[1]).y, -17);
  player().moveTo(body + eng::Vec3{-0.1f, 0, 0});  // the smallest move over it clips it
  EXPECT_EQ(clipper->count, 2);
  EXPECT_EQ(SoundBank::plays(11), 2);
}

TEST_F(Clipper, PieceCountsOnceThoughItsColliderStaysOnWhileFalling) {
  pickUp();
  player().moveTo(at(fourPieces[0]));
  player().moveTo({-4, -6, 0});
  player().moveTo(at(fourPieces[0]));  // catches the falling piece again
  player().frames(1);
  EXPECT_EQ(clipper->count, 1);
  EXPECT_EQ(SoundBank::plays(11), 1);
}

TEST_F(Clipper, ContactOutsideClippingOrWhilePausedDoesNothing) {
  pickUp();
  // While paused: the piece comes to the clipper (the clipper cannot move).
  UiControl::Gameplay_Pause = true;
  fourPieces[0]->transform().setPosition(at(&clipper->gameObject()));
  player().frames(1);
  EXPECT_EQ(clipper->count, 0);
  EXPECT_TRUE(SoundBank::playing(10));
  UiControl::Gameplay_Pause = false;
  fourPieces[0]->transform().setPosition({-1.5f, 4.5f, 0});
  player().frames(1);
  // In another stage.
  State_Control::States = State_Control::Painting;
  fourPieces[0]->transform().setPosition(at(&clipper->gameObject()));
  player().frames(1);
  EXPECT_EQ(clipper->count, 0);
  EXPECT_TRUE(SoundBank::playing(10));
}

TEST_F(Clipper, OtherContactsOnlyStopTheGrabSound) {
  pickUp();
  player().moveTo(at(colourArea) - eng::Vec3{0, 0.3f, 0});  // the colour area, below the pieces
  EXPECT_EQ(clipper->count, 0);
  EXPECT_FALSE(SoundBank::playing(10));
  EXPECT_EQ(SoundBank::plays(11), 0);
}

struct Variant {
  bool cutted;
  int pieces;
};

class ClipperVariant : public Clipper, public ::testing::WithParamInterface<Variant> {
 protected:
  ClipperVariant() { referenceVariant = GetParam().cutted ? 2 : 0; }  // the square nail cuts five
};

TEST_P(ClipperVariant, CompletesAtTheVariantsCountAndEndsTheStageOnce) {
  pickUp();
  ASSERT_EQ(clipper->cutted, GetParam().cutted);
  const auto& pieces = GetParam().cutted ? fivePieces : fourPieces;
  clipAll({pieces.begin(), pieces.end() - 1});
  EXPECT_EQ(clipper->count, GetParam().pieces - 1);
  player().frames(2);
  EXPECT_NEAR(at(&clipper->gameObject()).x, justInsideLeftEdge(pieces[pieces.size() - 2]).x, 1e-3f)
      << "no slide-out yet";
  EXPECT_EQ(SoundBank::plays(7), 0);

  // The last piece unlocked under the clipper's box and waited for it to move: the move counts
  // it in the frame's own handlers, so the first slide-out starts in that frame.
  player().moveTo(at(pieces.back()));
  EXPECT_EQ(clipper->count, GetParam().pieces);
  player().seconds(0.5f - kFrame);  // a slide-out starts on every frame until the first completes
  EXPECT_EQ(State_Control::States, State_Control::Clipping);
  EXPECT_EQ(SoundBank::plays(7), 0);
  player().frames(1);
  EXPECT_EQ(State_Control::States, State_Control::Clipped);
  EXPECT_EQ(SoundBank::plays(7), 1);
  EXPECT_FALSE(clipper->Completion_particles->particles().empty());
  player().frames(1);
  EXPECT_EQ(State_Control::States, State_Control::Painting);
  player().seconds(0.5f);
  EXPECT_EQ(SoundBank::plays(7), 1) << "the overlapping slide-outs complete once";
  EXPECT_NEAR(at(&clipper->gameObject()).x, 15, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FourAndFive, ClipperVariant,
                         ::testing::Values(Variant{false, 4}, Variant{true, 5}));

TEST_F(Clipper, HeldClipperIsMovedByTheDragAndTheSlideOutUntilTheStageMovesOn) {
  pickUp();
  clipAll(fourPieces);
  player().frames(2);
  ASSERT_EQ(State_Control::States, State_Control::Painting);
  // The finger never lifted: the drag held the clipper back until the stage left clipping.
  EXPECT_TRUE(clipper->dragging);
  const float held = at(&clipper->gameObject()).x;
  EXPECT_GT(held, justInsideLeftEdge(fourPieces[3]).x - 1e-3f);
  EXPECT_LT(held, 15);
  player().seconds(0.5f);
  EXPECT_NEAR(at(&clipper->gameObject()).x, 15, 1e-4f);
}

}  // namespace
