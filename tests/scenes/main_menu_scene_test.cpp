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

float musicVolume() {
  return BgSoundController::Instance() != nullptr
             ? BgSoundController::Instance()->audioSource->volume
             : -1.0f;
}

TEST(MainMenuScene, TheFirstLaunchAsksForConsentAndShowsPrivacyOnce) {
  Game game;
  game.start(kMainMenu);
  EXPECT_TRUE(game.shown("ConsentPanel"));
  EXPECT_TRUE(game.shown("PrivacyPopup"));

  game.tap("Accept");
  EXPECT_FALSE(game.shown("ConsentPanel"));
  EXPECT_TRUE(game.ads().personalizedAdsAllowed());
  EXPECT_EQ(game.settings().getInt("ConsentSet"), 1);
  game.tap("PrivacyOk");
  EXPECT_FALSE(game.shown("PrivacyPopup"));

  game.launch();
  game.start(kMainMenu);
  EXPECT_FALSE(game.shown("ConsentPanel"));
  EXPECT_FALSE(game.shown("PrivacyPopup"));
}

TEST(MainMenuScene, MusicTurnedOffInTheSettingsStaysOffInTheNextLaunch) {
  Game game;
  game.start(kMainMenu);
  game.tap("Accept");
  game.tap("PrivacyOk");
  game.frames(1);
  EXPECT_FLOAT_EQ(musicVolume(), 1);
  EXPECT_TRUE(BgSoundController::Instance()->audioSource->isPlaying());

  game.tap("SettingsButton");
  ASSERT_TRUE(game.shown("SettingsPopup"));
  game.tap("musicToggle");
  game.frames(1);
  EXPECT_EQ(game.settings().getString("music_on"), "off");
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  EXPECT_TRUE(game.shown("musicOn_txt"));  // the "off" word

  game.launch();
  game.start(kMainMenu);
  game.frames(1);
  EXPECT_EQ(game.settings().getString("music_on"), "off");
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  game.tap("SettingsButton");
  game.tap("musicToggle");  // the toggle starts from the stored setting: one press turns it on
  game.frames(1);
  EXPECT_EQ(game.settings().getString("music_on"), "on");
  EXPECT_FLOAT_EQ(musicVolume(), 1);
}

TEST(MainMenuScene, CancellingTheExitPopupOverThePlaySettingsPopupResumesWithBothClosed) {
  Game game;
  game.start(kHandSelection);
  game.tap("SettingsButton");
  game.seconds(0.3f);  // the popup opens 0.2 s after the press
  ASSERT_TRUE(game.shown("SettingsPopup"));
  ASSERT_TRUE(UiControl::Gameplay_Pause);

  game.pressBack();
  ASSERT_TRUE(game.shown("ExitPopup"));
  game.tap("ExitNo");
  EXPECT_FALSE(game.shown("ExitPopup"));
  EXPECT_FALSE(game.shown("SettingsPopup"));
  EXPECT_FALSE(UiControl::Gameplay_Pause);
  EXPECT_FLOAT_EQ(game.engine().timeScale(), 1);
  EXPECT_FALSE(game.engine().listener().paused);
  EXPECT_TRUE(game.object("SettingsButton")->getComponent<eng::UIButton>()->interactable);
}

TEST(MainMenuScene, HomeFromTheHandOverviewReturnsToTheMenuAndEndsTheHand) {
  Hand_working::counter = 2;
  Hand_working::Hand4 = true;
  Game game;
  game.start(4);
  game.tap("SettingsButton");
  game.seconds(0.3f);
  game.tap("HomeButton");
  EXPECT_EQ(Hand_working::counter, 0);
  EXPECT_FALSE(Hand_working::Hand4);
  EXPECT_FALSE(UiControl::Gameplay_Pause);
  ASSERT_TRUE(game.runUntilScene(1, 30));
  EXPECT_EQ(LoadingScreen::loadlevelindex, kMainMenu);
  EXPECT_TRUE(game.runUntilScene(kMainMenu));
}

}  // namespace
