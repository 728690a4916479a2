// The finger scene played through its three stages: clip every piece, paint the polish canvas to
// completion with a scripted drag, place the stickers, and finish.

#include <gtest/gtest.h>

#include "canvas/TavrinMasking.h"
#include "support/finger_stage_fixture.h"

namespace {

class FingerSceneFlow : public FingerSceneTest {
 protected:
  void slideIn(int icon) {
    player().tap(icons[static_cast<std::size_t>(icon)]->gameObject());
    player().seconds(0.5f);
  }
  // The stage's polish canvas of the variant in play.
  TavrinMasking* polishCanvas() {
    eng::GameObject* colour = player().object("MainColour" + std::to_string(referenceVariant));
    return colour->findInChildren("NailPolish")->getComponent<TavrinMasking>();
  }
};

TEST_F(FingerSceneFlow, ClipPaintAndGlitterReachTheFinish) {
  pastIntro();
  EXPECT_TRUE(stages->Particle1->gameObject().activeSelf());

  // Clipping.
  slideIn(0);
  player().press(clipper->gameObject());
  for (eng::GameObject* piece : fourPieces) {
    player().moveTo(at(piece));
    player().seconds(0.5f);
  }
  player().lift();
  player().seconds(0.5f);
  ASSERT_EQ(State_Control::States, State_Control::Painting);
  EXPECT_FALSE(colliderOn(&clipper->gameObject()));
  EXPECT_TRUE(colliderOn(&polish->gameObject()));

  // Painting: the canvas paints under the finger that drags the brush.
  slideIn(1);
  TavrinMasking* canvas = polishCanvas();
  player().press(polish->gameObject());
  ASSERT_TRUE(polish->dragging);
  sweepUntil([canvas] { return canvas->completed; });
  ASSERT_TRUE(canvas->completed) << "coverage " << canvas->TotalPainted;
  EXPECT_LE(canvas->TotalPainted, canvas->Complete);
  EXPECT_TRUE(polish->target_lock);
  EXPECT_GE(SoundBank::plays(1), 1) << "the brushing sound played over the nail";
  EXPECT_EQ(State_Control::States, State_Control::Painting);
  player().lift();
  player().seconds(0.5f);
  ASSERT_EQ(State_Control::States, State_Control::Glittering);
  EXPECT_NEAR(at(&polish->gameObject()).x, 17, 1e-4f);
  EXPECT_TRUE(colliderOn(&glitter->gameObject()));

  // Glittering.
  slideIn(2);
  player().press(glitter->gameObject());
  for (const char* sticker : {"dots", "star_fish", "flower_design"})
    player().moveTo(at(player().object(sticker)));
  player().frames(1);
  EXPECT_TRUE(glitter->target_lock);
  player().lift();
  player().seconds(0.5f);
  player().frames(1);

  EXPECT_EQ(State_Control::States, State_Control::Finished);
  EXPECT_TRUE(cameraButton->activeSelf());
  EXPECT_TRUE(leaveButton->activeSelf());
  EXPECT_EQ(SoundBank::plays(7), 3) << "one completion sound per stage";
}

}  // namespace
