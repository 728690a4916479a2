// The finger scene as built: it starts clean, each reference variant shows its nail shape and
// its main colour, and the three stages play through by touches to the camera and leave buttons.

#include <gtest/gtest.h>

#include "canvas/TavrinMasking.h"
#include "level/Glitter_working.h"
#include "level/Nail_Working.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "scenes/finger_fixture.h"

namespace {

using finger_test::FingerGame;

class FingerScene : public FingerGame, public ::testing::WithParamInterface<int> {};

TEST_P(FingerScene, StartsCleanAndShowsTheVariantsNailAndColour) {
  const int variant = GetParam();
  enterFingerScene(variant);
  frames(299);
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), 0);
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
  for (const eng::LogLine& line : eng::Log::lines())
    if (line.level != eng::LogLevel::Info)
      ADD_FAILURE() << line.message << " (" << line.context << ")";

  const bool cut = variant == 2;
  EXPECT_EQ(shown("Curve"), !cut);
  EXPECT_EQ(shown("Cut"), cut);
  for (int v = 0; v < 3; ++v) EXPECT_EQ(shown("MainColour" + std::to_string(v)), v == variant);
  EXPECT_EQ(Nail_Working::instance->cutted, cut);
}

TEST_P(FingerScene, TheStagesPlayThroughToTheCameraAndLeaveButtons) {
  const int variant = GetParam();
  enterFingerScene(variant);
  waitForTheIntro();
  slideIn(1);
  clipEveryPiece();
  seconds(0.6f);
  ASSERT_EQ(State_Control::States, State_Control::Painting);

  slideIn(2);
  paintNail("Paint_brush", [] { return PaintBrushl_Working1::instance->target_lock; });
  const auto* polish = object("MainColour" + std::to_string(variant))->findInChildren("NailPolish");
  ASSERT_NE(polish, nullptr);
  EXPECT_TRUE(polish->getComponent<TavrinMasking>()->completed);
  seconds(0.6f);
  ASSERT_EQ(State_Control::States, State_Control::Glittering);

  slideIn(3);
  placeStickers();
  EXPECT_TRUE(Glitter_working::instance->target_lock);
  seconds(0.6f);
  EXPECT_EQ(State_Control::States, State_Control::Finished);
  EXPECT_TRUE(shown("Camera_btn"));
  EXPECT_TRUE(shown("Scene_out"));
}

INSTANTIATE_TEST_SUITE_P(Variants, FingerScene, ::testing::Values(0, 1, 2));

}  // namespace
