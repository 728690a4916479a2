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
    game.player().frames(1);
    const eng::GameObject* bar = game.player().object("BarText");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getComponent<eng::UIText>()->text, c.hint) << c.visited.size() << " visited";
  }
}

TEST(SettingsSwitch, ShowsItsKnobOnTheRightWhenOnAndOnTheLeftWhenOff) {
  Game game;
  game.start(kHandSelection);
  game.player().tap("SettingsButton");
  game.player().seconds(0.3f);
  ASSERT_TRUE(game.player().shown("SettingsPopup"));
  const auto knobSide = [&] {
    const eng::Rect knob =
        game.player().object("musicKnobShown")->getComponent<eng::UIImage>()->screenRect();
    const eng::Rect bar =
        game.player().object("musicBar")->getComponent<eng::UIImage>()->screenRect();
    return knob.x + knob.w / 2 - (bar.x + bar.w / 2);
  };
  EXPECT_GT(knobSide(), 20) << "on: the knob is not on the right";
  game.player().tap("musicToggle");
  game.player().seconds(0.3f);  // the knob slides in unscaled time while the popup pauses the game
  EXPECT_LT(knobSide(), -20) << "off: the knob is not on the left";
}

TEST(SettingsPopupOfPlay, ItsExitButtonAsksToLeaveAndNoResumesPlay) {
  Game game;
  game.start(kHandOverview);
  game.player().tap("SettingsButton");
  game.player().seconds(0.3f);
  game.player().tap("ExitButton");
  game.player().frames(1);
  EXPECT_TRUE(game.player().shown("ExitPopup"));
  game.player().tap("ExitNo");
  game.player().frames(2);
  EXPECT_FALSE(game.player().shown("ExitPopup"));
  EXPECT_FALSE(game.player().shown("SettingsPopup"));
  EXPECT_FALSE(UiControl::Gameplay_Pause);
}

}  // namespace
