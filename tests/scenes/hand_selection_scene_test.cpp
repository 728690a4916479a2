// The hand selection as built: the carousel's front hand carries its skin tone to the hand
// overview, whichever way the carousel was turned.

#include <gtest/gtest.h>

#include "level/Hand_working.h"
#include "scenes/hand_look.h"
#include "scenes/scene_fixture.h"
#include "shell/LoadingScreen.h"
#include "support/scene_numbers.h"

namespace {

using content::SkinTone;
using scenes_test::Game;

// One row of the carousel test: after this many presses from the starting arrangement, the named
// card is in front and tapping it must choose this tone.
struct Turn {
  int advances;  // presses of the advancing arrow
  const char* front;
  SkinTone tone;
};

TEST(HandSelectionScene, TheFrontHandsToneIsTheOneTheHandOverviewDraws) {
  const Turn turns[] = {
      {0, "Obj2", SkinTone::Light}, {1, "Obj1", SkinTone::Medium}, {2, "Obj3", SkinTone::Dark}};
  for (const Turn& t : turns) {
    // A new game for each row makes the presses count from the arrangement with Obj2 in front: one
    // press brings Obj1, two bring Obj3.
    Game game;
    game.start(kHandSelection);
    for (int i = 0; i < t.advances; ++i) {
      game.player().tap("left_Btn");
      game.player().seconds(0.3f);  // the moves take 0.2 s
    }
    game.player().tap(t.front);
    // The tone is already stored by the tap itself, before the scene changes; the overview's
    // sprite is compared with it further down.
    EXPECT_EQ(content::HandLook::chosen, t.tone) << t.front;
    ASSERT_TRUE(game.player().waitForScene(kHandOverview, 10)) << t.front;
    EXPECT_EQ(game.player().object("Hand")->getComponent<eng::SpriteRenderer>()->sprite.name,
              content::HandLook::handArt(t.tone));
  }
}

TEST(HandSelectionScene, AnotherHandStartsFreshAndItsLevelBeginsAfterTheLoadingScreensAdvert) {
  // The stored tone must differ from the tapped card's, Dark against Light, for the tap to count
  // as another hand and take counter from 3 to 0.
  content::HandLook::chosen = SkinTone::Dark;  // the hand before
  Hand_working::counter = 3;
  Hand_working::Hand2 = true;
  Game game;
  game.start(kHandSelection);
  game.player().tap("Obj2");  // the light hand
  EXPECT_EQ(Hand_working::counter, 0);
  EXPECT_FALSE(Hand_working::Hand2);
  ASSERT_TRUE(game.player().waitForScene(1, 1));
  EXPECT_EQ(LoadingScreen::loadlevelindex, kHandOverview);
  // Checked while the loading screen is still the current scene, before the next wait leaves it.
  EXPECT_TRUE(game.player().shown("AdsLoadingText"));
  ASSERT_TRUE(game.player().waitForScene(kHandOverview, 10));
  const auto& calls = game.ads().calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "showInterstitial"), calls.end());
}

TEST(HandSelectionScene, TheHandChosenLastGoesOnWhereItWas) {
  // Same progress as in the test above, but the stored tone now matches Obj2's, so the tap keeps
  // counter at 3 and Hand2 set.
  content::HandLook::chosen = SkinTone::Light;
  Hand_working::counter = 3;
  Hand_working::Hand2 = true;
  Game game;
  game.start(kHandSelection);
  game.player().tap("Obj2");
  EXPECT_EQ(Hand_working::counter, 3);
  EXPECT_TRUE(Hand_working::Hand2);
}

}  // namespace
