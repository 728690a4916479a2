// The finger scene as built: it starts clean, each reference variant shows its nail shape and
// its main colour (on the card and on the polish brush), and the three stages play through by
// touches to the camera and leave buttons.

#include <gtest/gtest.h>

#include "canvas/TavrinMasking.h"
#include "design/Random_reference.h"
#include "design/design_messages.h"
#include "level/Glitter_working.h"
#include "level/Nail_Working.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "support/finger_game.h"

namespace {

using finger_test::FingerGame;

// Each test in this fixture runs once per reference variant, with GetParam() giving the variant
// number that enterFingerScene receives. Tests that pick their own variants use FingerGame
// directly.
class FingerScene : public FingerGame, public ::testing::WithParamInterface<int> {};

TEST_P(FingerScene, StartsCleanAndShowsTheVariantsNailAndColour) {
  const int variant = GetParam();
  enterFingerScene(variant);
  player().frames(299);
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), 0);
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
  // The two counts above only say that something was logged; this loop turns each line that isn't
  // Info into its own failure with message and context, so a failing run names the cause.
  for (const eng::LogLine& line : eng::Log::lines())
    if (line.level != eng::LogLevel::Info)
      ADD_FAILURE() << line.message << " (" << line.context << ")";

  // Variant 2 is the one with the cut nail; 0 and 1 both show the curved one.
  const bool cut = variant == 2;
  EXPECT_EQ(player().shown("Curve"), !cut);
  EXPECT_EQ(player().shown("Cut"), cut);
  // Exactly one colour group may be active: for variant 1, MainColour1 is shown while MainColour0
  // and MainColour2 stay hidden.
  for (int v = 0; v < 3; ++v)
    EXPECT_EQ(player().shown("MainColour" + std::to_string(v)), v == variant);
  EXPECT_EQ(Nail_Working::instance->cutted, cut);
  // The polish brush carries the variant's polish.
  const eng::GameObject* brush = player().object("Paint_brush");
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->getComponent<eng::SpriteRenderer>()->sprite.name,
            "tools/polish_brush_" + std::to_string(variant));
}

TEST_P(FingerScene, TheIntroBringsEverythingInAndHandsTheClipperOverAt302Seconds) {
  enterFingerScene(GetParam());
  // A missing object counts as off, so the EXPECT_FALSE checks on Color_collider and Nail_cutter
  // gain their weight from the later EXPECT_TRUE on the same names.
  const auto colliderOn = [this](const char* name) {
    const eng::GameObject* o = player().object(name);
    return o != nullptr && o->getComponent<eng::Collider2D>()->enabled();
  };
  EXPECT_LT(player().object("FingerRig")->transform().position().y, -5)
      << "the finger starts below";
  EXPECT_FALSE(colliderOn("Color_collider"));
  player().seconds(3.0f);
  EXPECT_FALSE(colliderOn("Nail_cutter")) << "not before 3.02 s";
  EXPECT_TRUE(colliderOn("Color_collider"));
  EXPECT_TRUE(colliderOn("Nails_colliders"));
  // This brings the wait to 3.05 s. With the check at 3.0 s it brackets the 3.02 s handover, so a
  // clipper that wakes too early or too late fails.
  player().seconds(0.05f);
  EXPECT_TRUE(colliderOn("Nail_cutter"));
  EXPECT_TRUE(player().shown("ClipperHint"));
  EXPECT_NEAR(player().object("FingerRig")->transform().position().y, 0, 1e-4f);
  for (const char* icon : {"Nail_icon", "Paint_brush_icon", "Glitter_icon"})
    EXPECT_NEAR(player().object(icon)->transform().localScale().x, 1, 1e-4f) << icon;
  EXPECT_NEAR(player().object("ReferenceCard")->transform().localScale().x, 0.7f, 1e-4f);
  // Only the first piece of the nail in play can be clipped at first.
  const bool cut = GetParam() == 2;
  // The cut nail has its own pieces, named cutted1 and cutted2, while the curved variants use cut1
  // and cut2.
  EXPECT_TRUE(colliderOn(cut ? "cutted1" : "cut1"));
  EXPECT_FALSE(colliderOn(cut ? "cutted2" : "cut2"));
}

TEST_P(FingerScene, TheStagesPlayThroughToTheCameraAndLeaveButtons) {
  const int variant = GetParam();
  enterFingerScene(variant);
  clipAndBringThePolish();
  paintNail("Paint_brush", [] { return PaintBrushl_Working1::instance->target_lock; });
  const auto* polish =
      player().object("MainColour" + std::to_string(variant))->findInChildren("NailPolish");
  ASSERT_NE(polish, nullptr);
  EXPECT_TRUE(polish->getComponent<TavrinMasking>()->completed);
  player().seconds(0.6f);
  // An assertion that ends the test, because the sticker steps below only make sense once the
  // glitter stage has begun.
  ASSERT_EQ(State_Control::States, State_Control::Glittering);

  slideIn(3);
  placeStickers();
  EXPECT_TRUE(Glitter_working::instance->target_lock);
  player().seconds(0.6f);
  EXPECT_EQ(State_Control::States, State_Control::Finished);
  EXPECT_TRUE(player().shown("Camera_btn"));
  EXPECT_TRUE(player().shown("Scene_out"));
}

TEST_F(FingerGame, TheThumbHasItsOwnDrawingTheOtherFingersShareOne) {
  for (int finger = 1; finger <= 5; ++finger) {
    enterFingerScene(0, finger);
    // The reference points into the sprite of the current scene's object, so it must be used
    // before the next pass enters the scene again.
    const std::string& art =
        player().object("Finger")->getComponent<eng::SpriteRenderer>()->sprite.name;
    EXPECT_EQ(art, finger == 5 ? "hands/thumb_light" : "hands/finger_light") << finger;
  }
}

TEST_F(FingerGame, AChosenVariantComesOnceEvenAfterItselfAndAnUnknownOneLeavesTheDrawRandom) {
  enterFingerScene(1);
  enterFingerScene(1);  // the chosen draw may repeat the one before it
  eng::Log::clear();
  Random_reference::chooseNextVariant(3);
  EXPECT_EQ(eng::Log::count(msg::NoReferenceVariant, {3}), 1);
  for (int visit = 0; visit < 6; ++visit) {
    // Started directly, because enterFingerScene would choose the variant and leave nothing to the
    // random draw.
    engine().startScene(kFingerScene);
    player().frames(1);
    ASSERT_NE(shownVariant(), 1) << "visit " << visit << ": the random draws never repeat";
    // Puts variant 1 back as the previous draw. If visit 0 drew 2, visit 1 could otherwise rightly
    // draw 1 and fail the assertion.
    Random_reference::Name = 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, FingerScene, ::testing::Values(0, 1, 2));

}  // namespace
