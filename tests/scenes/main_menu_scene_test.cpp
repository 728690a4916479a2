// The main menu and the popups of play scenes as built: the first launch's consent and privacy,
// the music setting kept across launches, and the back key's exit popup over an open settings
// popup.

#include <gtest/gtest.h>

#include "level/Hand_working.h"
#include "scenes/scene_fixture.h"
#include "shell/BgSoundController.h"
#include "shell/LoadingScreen.h"
#include "shell/UiControl.h"
#include "support/scene_numbers.h"

namespace {

using scenes_test::Game;

// Without a controller this gives -1, which equals neither of the expected volumes 0 and 1, so the
// test fails on the comparison instead of on a null pointer.
float musicVolume() {
  return BgSoundController::Instance() != nullptr
             ? BgSoundController::Instance()->audioSource->volume
             : -1.0f;
}

// Both panels are up together at the first start, and each is closed by its own button.
TEST(MainMenuScene, TheFirstLaunchAsksForConsentAndShowsPrivacyOnce) {
  Game game;
  game.start(kMainMenu);
  EXPECT_TRUE(game.player().shown("ConsentPanel"));
  EXPECT_TRUE(game.player().shown("PrivacyPopup"));

  game.player().tap("Accept");
  EXPECT_FALSE(game.player().shown("ConsentPanel"));
  EXPECT_TRUE(game.ads().personalizedAdsAllowed());
  EXPECT_EQ(game.settings().getInt("ConsentSet"), 1);
  game.player().tap("PrivacyOk");
  EXPECT_FALSE(game.player().shown("PrivacyPopup"));

  // A second launch over the same settings: the answers given above must be read back, or the
  // panels would show again.
  game.launch();
  game.start(kMainMenu);
  EXPECT_FALSE(game.player().shown("ConsentPanel"));
  EXPECT_FALSE(game.player().shown("PrivacyPopup"));
}

TEST(MainMenuScene, MusicTurnedOffInTheSettingsStaysOffInTheNextLaunch) {
  Game game;
  game.start(kMainMenu);
  game.player().tap("Accept");
  game.player().tap("PrivacyOk");
  // A frame runs before the volume is read, here and after each press of the toggle.
  game.player().frames(1);
  EXPECT_FLOAT_EQ(musicVolume(), 1);
  EXPECT_TRUE(BgSoundController::Instance()->audioSource->isPlaying());

  game.player().tap("SettingsButton");
  ASSERT_TRUE(game.player().shown("SettingsPopup"));
  game.player().tap("musicToggle");
  game.player().frames(1);
  EXPECT_EQ(game.settings().getString("music_on"), "off");
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  EXPECT_TRUE(game.player().shown("musicOn_txt"));  // the "off" word

  game.launch();
  game.start(kMainMenu);
  game.player().frames(1);
  // Checked before the settings popup is opened, so the stored choice must have been applied by
  // the launch itself and not by the toggle.
  EXPECT_EQ(game.settings().getString("music_on"), "off");
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  game.player().tap("SettingsButton");
  game.player().tap(
      "musicToggle");  // the toggle starts from the stored setting: one press turns it on
  game.player().frames(1);
  EXPECT_EQ(game.settings().getString("music_on"), "on");
  EXPECT_FLOAT_EQ(musicVolume(), 1);
}

TEST(MainMenuScene, CancellingTheExitPopupOverThePlaySettingsPopupResumesWithBothClosed) {
  Game game;
  game.start(kHandSelection);
  game.player().tap("SettingsButton");
  game.player().seconds(0.3f);  // the popup opens 0.2 s after the press
  ASSERT_TRUE(game.player().shown("SettingsPopup"));
  // Makes sure that the game really was paused; otherwise the checks at the end would hold without
  // anything having resumed.
  ASSERT_TRUE(UiControl::Gameplay_Pause);

  game.player().pressKey(eng::Key::Back);
  ASSERT_TRUE(game.player().shown("ExitPopup"));
  game.player().tap("ExitNo");
  EXPECT_FALSE(game.player().shown("ExitPopup"));
  EXPECT_FALSE(game.player().shown("SettingsPopup"));
  // Resuming has several parts that must agree: the pause flag, the time scale, the sound listener
  // and the settings button, which must take presses again.
  EXPECT_FALSE(UiControl::Gameplay_Pause);
  EXPECT_FLOAT_EQ(game.engine().timeScale(), 1);
  EXPECT_FALSE(game.engine().listener().paused);
  EXPECT_TRUE(game.player().object("SettingsButton")->getComponent<eng::UIButton>()->interactable);
}

TEST(MainMenuScene, HomeFromTheHandOverviewReturnsToTheMenuAndEndsTheHand) {
  // These are static and outlive a Game, so the progress is set before the scene starts, as if two
  // steps of a hand were already behind the player.
  Hand_working::counter = 2;
  Hand_working::Hand4 = true;
  Game game;
  game.start(4);
  game.player().tap("SettingsButton");
  game.player().seconds(0.3f);
  game.player().tap("HomeButton");
  // Read right after the tap, with no frames run in between by the test: the hand's progress is
  // dropped by the press and does not wait for the next scene.
  EXPECT_EQ(Hand_working::counter, 0);
  EXPECT_FALSE(Hand_working::Hand4);
  EXPECT_FALSE(UiControl::Gameplay_Pause);
  // The way back has two stages: scene 1 comes first, with the menu's number waiting in
  // loadlevelindex, and the menu follows from there. The assertion stops the test if the first
  // stage fails, as the index would then say nothing.
  ASSERT_TRUE(game.player().waitForScene(1, 0.5f));
  EXPECT_EQ(LoadingScreen::loadlevelindex, kMainMenu);
  EXPECT_TRUE(game.player().waitForScene(kMainMenu, 10));
}

}  // namespace
