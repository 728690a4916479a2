// The finger scene played through its three stages on one fixture: clip every piece, paint the
// polish canvas to completion with a scripted drag, place the stickers, and finish.

#include <gtest/gtest.h>

#include "design/completion_effects.h"
#include "level/finger_scene.h"
#include "level/terynaam.h"
#include "support/canvas_fixture.h"

namespace {

// The finger scene with the polish canvas on the nail (a 2 x 2 quad over the colour area).
class FingerSceneFlow : public FingerSceneTest {
 protected:
  static constexpr eng::Vec3 kNail{0, 4, 0};
  TavrinMasking* polishCanvas = nullptr;

  void buildExtras(eng::Engine& e) override {
    eng::GameObject& nail = canvas_test::addNailQuad(e, canvas_test::knownTexture(100, 100), kNail);
    polishCanvas = &nail.addComponent<TavrinMasking>();
    polishCanvas->paintColor = {255, 255, 255, 255};  // painting reveals the polish
    polishCanvas->Brush_working = true;
    // The left quarter of the picture is transparent, so -50 is all there is to reveal.
    polishCanvas->Complete = -40;
    nail.addComponent<terynaam>();
    nail.addComponent<completion_effects>();
  }

  void slideIn(int icon) {
    tap(icons[static_cast<std::size_t>(icon)]->gameObject());
    seconds(0.5f);
  }
  // Back and forth across the nail in rows, one frame a step, until the canvas completes.
  void paintThePolish() {
    const float rows[] = {3.4f, 4.0f, 4.6f};
    for (int step = 0; step < 600 && !polishCanvas->completed; ++step) {
      const int stroke = step / 20;
      const float t = static_cast<float>(step % 20) / 19.0f;
      const float x = stroke % 2 == 0 ? -1.1f + 2.2f * t : 1.1f - 2.2f * t;
      moveTo({x, rows[stroke % 3], 0});
    }
  }
};

TEST_F(FingerSceneFlow, ClipPaintAndGlitterReachTheFinish) {
  pastIntro();
  EXPECT_TRUE(stages->Particle1->gameObject().activeSelf());

  // Clipping.
  slideIn(0);
  press(clipper->gameObject());
  for (eng::GameObject* piece : fourPieces) {
    moveTo(at(piece));
    seconds(0.5f);
  }
  lift();
  seconds(0.5f);
  ASSERT_EQ(State_Control::States, State_Control::Painting);
  EXPECT_FALSE(colliderOn(&clipper->gameObject()));
  EXPECT_TRUE(colliderOn(&polish->gameObject()));

  // Painting: the canvas paints under the finger that drags the brush.
  slideIn(1);
  press(polish->gameObject());
  ASSERT_TRUE(polish->dragging);
  paintThePolish();
  ASSERT_TRUE(polishCanvas->completed) << "coverage " << polishCanvas->TotalPainted;
  EXPECT_LE(polishCanvas->TotalPainted, -40);
  EXPECT_TRUE(polish->target_lock);
  EXPECT_GE(SoundBank::plays(1), 1) << "the brushing sound played over the nail";
  EXPECT_EQ(State_Control::States, State_Control::Painting);
  lift();
  seconds(0.5f);
  ASSERT_EQ(State_Control::States, State_Control::Glittering);
  EXPECT_NEAR(at(&polish->gameObject()).x, 17, 1e-4f);
  EXPECT_TRUE(colliderOn(&glitter->gameObject()));

  // Glittering.
  slideIn(2);
  press(glitter->gameObject());
  for (const char* sticker : {"dots", "star_fish", "flower_design"})
    moveTo(at(engine.find(sticker)));
  frames(1);
  EXPECT_TRUE(glitter->target_lock);
  lift();
  seconds(0.5f);
  frames(1);

  EXPECT_EQ(State_Control::States, State_Control::Finished);
  EXPECT_TRUE(cameraButton->activeSelf());
  EXPECT_TRUE(leaveButton->activeSelf());
  EXPECT_EQ(SoundBank::plays(7), 3) << "one completion sound per stage";
}

}  // namespace
