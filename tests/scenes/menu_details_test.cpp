// Details of the menus the player reads and touches: the hand overview's hint follows the hand's
// progress, the settings switches show their knob on the right when on, and the settings popup
// of a play scene can ask to leave the salon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/Hand_working.h"
#include "scenes/hand_overview_hint.h"
#include "scenes/scene_fixture.h"
#include "shell/UiControl.h"
#include "support/scene_numbers.h"

namespace {

using scenes_test::Game;

TEST(HandHint, FollowsTheFingersDone) {
  struct Case {
    std::vector<int> visited;
    const char* hint;
  };
  const Case cases[] = {
      {{}, content::HandHint::kFirst},
      {{3}, content::HandHint::kAnother},
      {{1, 2, 4, 5}, content::HandHint::kAnother},
      {{1, 2, 3, 4, 5}, content::HandHint::kAllDone},
  };
  for (const Case& c : cases) {
    for (int f = 1; f <= 5; ++f) Hand_working::visitFlag(f) = false;
    for (int f : c.visited) Hand_working::visitFlag(f) = true;
    Game game;
    game.start(kHandOverview);
    game.frames(1);
    const eng::GameObject* bar = game.object("BarText");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getComponent<eng::UIText>()->text, c.hint) << c.visited.size() << " visited";
  }
}

TEST(SettingsSwitch, ShowsItsKnobOnTheRightWhenOnAndOnTheLeftWhenOff) {
  Game game;
  game.start(kHandSelection);
  game.tap("SettingsButton");
  game.seconds(0.3f);
  ASSERT_TRUE(game.shown("SettingsPopup"));
  const auto knobSide = [&] {
    const eng::Rect knob =
        game.object("musicKnobShown")->getComponent<eng::UIImage>()->screenRect();
    const eng::Rect bar = game.object("musicBar")->getComponent<eng::UIImage>()->screenRect();
    return knob.x + knob.w / 2 - (bar.x + bar.w / 2);
  };
  EXPECT_GT(knobSide(), 20) << "on: the knob is not on the right";
  game.tap("musicToggle");
  game.seconds(0.3f);  // the knob slides in unscaled time while the popup pauses the game
  EXPECT_LT(knobSide(), -20) << "off: the knob is not on the left";
}

TEST(SettingsPopupOfPlay, ItsExitButtonAsksToLeaveAndNoResumesPlay) {
  Game game;
  game.start(kHandOverview);
  game.tap("SettingsButton");
  game.seconds(0.3f);
  game.tap("ExitButton");
  game.frames(1);
  EXPECT_TRUE(game.shown("ExitPopup"));
  game.tap("ExitNo");
  game.frames(2);
  EXPECT_FALSE(game.shown("ExitPopup"));
  EXPECT_FALSE(game.shown("SettingsPopup"));
  EXPECT_FALSE(UiControl::Gameplay_Pause);
}

}  // namespace
