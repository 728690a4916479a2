// Glitter in the finger scene: the wand finds every sticker of its set in one sweep across the
// nail, and painted glitter twinkles where it is painted (and nowhere before it is).

#include <gtest/gtest.h>

#include "canvas/TavrinMasking.h"
#include "level/Glitter_working.h"
#include "level/State_Control.h"
#include "level/glitter_twinkle.h"
#include "scenes/finger_scene.h"
#include "support/finger_game.h"

namespace {

using content::finger::kNailCentre;
using finger_test::FingerGame;

class Glitter : public FingerGame {};

TEST_F(Glitter, OneSweepOfTheWandAcrossTheNailFindsEveryStickerOfItsSet) {
  for (int variant : {0, 2}) {  // three stickers each (sets 1 and 3)
    enterFingerScene(variant);
    clipAndBringThePolish();
    paintNail("Paint_brush", [] { return State_Control::States >= State_Control::Painted; });
    player().seconds(0.7f);
    ASSERT_EQ(State_Control::States, State_Control::Glittering);
    slideIn(3);
    player().press("Glitter_brush");
    player().dragTo(
        eng::Vec3{kNailCentre.x - 1.4f, kNailCentre.y - 0.4f, 0});  // off the nail, at its left
    player().dragTo(eng::Vec3{kNailCentre.x + 1.4f, kNailCentre.y - 0.4f, 0});
    player().lift();
    EXPECT_EQ(Glitter_working::instance->count, 3) << "variant " << variant;
  }
}

TEST_F(Glitter, PaintedGlitterTwinklesWherePainted) {
  enterFingerScene(1);
  player().seconds(2.2f);
  const auto* twinkle = player().object("GlitterTwinkle")->getComponent<GlitterTwinkle>();
  player().tap("GlitterTab");
  player().tap("bottle_glitter_1_silver");
  player().seconds(1.0f);
  EXPECT_EQ(twinkle->twinkling(), 0) << "nothing painted, nothing twinkles";
  const TavrinMasking* silver = player().object("glitter_1_silver")->getComponent<TavrinMasking>();
  paintNail("Glitter_Brush", [silver] { return silver->completed; });
  ASSERT_TRUE(silver->completed);
  player().seconds(0.3f);
  EXPECT_GE(twinkle->twinkling(), 2);
  // Every sparkle sits on the nail's painted glitter.
  for (eng::GameObject* o : engine().objects()) {
    if (o->name() != "glitter_twinkle" || !o->activeInHierarchy()) continue;
    const eng::Vec3 p = o->transform().position();
    EXPECT_LT(std::fabs(p.x - kNailCentre.x), content::finger::kPlateSize.x / 2 + 0.1f);
    EXPECT_LT(std::fabs(p.y - kNailCentre.y), content::finger::kPlateSize.y / 2 + 0.1f);
  }
}

}  // namespace
