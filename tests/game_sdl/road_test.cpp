// The road of one hand through the real scenes in an off-screen window, played only by touches
// at the screen positions of named objects: launch, the main menu's first-launch consent and
// privacy, the settings popup with music turned off (and on again after a restart), the rate and
// exit popups, Play, the settings popup of a play scene, the
// loading screen, the carousel turned once, the front hand, the loading screen with its
// interstitial, and the hand overview in the chosen hand's tone. A screenshot at each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_sdl/game_window.h"
#include "scenes/hand_look.h"
#include "shell/BgSoundController.h"
#include "shell/LoadingScreen.h"

namespace game_sdl_test {
namespace {

class Road : public GameWindow {
 protected:
  float musicVolume() const {
    const BgSoundController* music = BgSoundController::Instance();
    return music != nullptr && music->audioSource != nullptr ? music->audioSource->volume : -1;
  }
  int interstitials() {
    const auto& calls = ads().calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "showInterstitial"));
  }
  // Opens the main menu's settings popup, taps the music row and closes the popup again.
  void toggleMusic(const std::string& shot) {
    player().tap("SettingsButton");
    ASSERT_TRUE(player().shown("SettingsPopup"));
    player().tap("musicToggle");
    player().frames(15);  // the knob slides for 0.2 s
    if (!shot.empty()) screenshot(shot);
    player().tap("CloseButton");
    ASSERT_FALSE(player().shown("SettingsPopup"));
  }
};

TEST_F(Road, FromLaunchToTheHandOverviewByTouchesWithTheMusicSettingKeptAcrossARestart) {
  // Launch: the first screen fills its bar and opens the main menu by itself.
  player().frames(60);
  screenshot("0_first_screen");
  ASSERT_TRUE(player().waitForScene(kMainMenu, 200 * kFrame));
  player().frames(2);

  // First launch: the consent panel over the privacy popup.
  ASSERT_TRUE(player().shown("ConsentPanel"));
  ASSERT_TRUE(player().shown("PrivacyPopup"));
  screenshot("2_main_menu_first_launch");
  player().tap("Accept");
  EXPECT_EQ(settings().getInt("ConsentSet"), 1);
  player().tap("PrivacyOk");
  EXPECT_FALSE(player().shown("ConsentPanel"));
  EXPECT_FALSE(player().shown("PrivacyPopup"));
  player().frames(30);
  screenshot("2_main_menu");

  // Music off in the settings popup.
  EXPECT_FLOAT_EQ(musicVolume(), 1);
  toggleMusic("2_settings_music_off");
  EXPECT_EQ(settings().getString("music_on"), "off");
  EXPECT_FLOAT_EQ(musicVolume(), 0);

  // A restart keeps it off; on again, and it stays on.
  launch();
  ASSERT_TRUE(player().waitForScene(kMainMenu, 200 * kFrame));
  player().frames(2);
  EXPECT_FALSE(player().shown("ConsentPanel"));
  EXPECT_FALSE(player().shown("PrivacyPopup"));
  EXPECT_FLOAT_EQ(musicVolume(), 0);
  toggleMusic("");
  EXPECT_EQ(settings().getString("music_on"), "on");
  player().frames(1);
  EXPECT_FLOAT_EQ(musicVolume(), 1);
  EXPECT_TRUE(BgSoundController::Instance()->audioSource->isPlaying());

  // The rate popup, and the exit popup of the back key; both close again.
  player().tap("RateButton");
  player().frames(2);
  ASSERT_TRUE(player().shown("RatePopup"));
  screenshot("2_rate_popup");
  player().tap("RateClose");
  player().frames(2);
  player().input().key(eng::Key::Back);
  player().frames(2);
  ASSERT_TRUE(player().shown("ExitPopup"));
  screenshot("2_exit_popup");
  player().tap("ExitNo");
  player().frames(2);
  ASSERT_FALSE(player().shown("ExitPopup"));

  // Play: the loading screen without an advert, then the hand selection.
  player().tap("PlayButton");
  ASSERT_TRUE(player().waitForScene(kLoading, 120 * kFrame));
  player().frames(40);
  EXPECT_TRUE(player().shown("LoadingText"));
  EXPECT_FALSE(player().shown("AdsLoadingText"));
  screenshot("1_loading");
  ASSERT_TRUE(player().waitForScene(kHandSelection, 200 * kFrame));
  EXPECT_EQ(interstitials(), 0);
  player().frames(20);
  screenshot("3_hand_selection");

  // The settings popup of a play scene, with its home, exit and close buttons.
  player().tap("SettingsButton");
  player().seconds(0.3f);
  ASSERT_TRUE(player().shown("SettingsPopup"));
  screenshot("3_settings_popup");
  player().tap("CloseButton");
  player().frames(2);
  ASSERT_FALSE(player().shown("SettingsPopup"));

  // Turn the carousel once: the medium hand comes to the front; touch it.
  player().tap("left_Btn");
  player().frames(20);
  screenshot("3_hand_selection_turned");
  player().tap("Obj1");
  EXPECT_EQ(content::HandLook::chosen, content::SkinTone::Medium);

  // The loading screen asks for its interstitial half way, then opens the hand's overview.
  ASSERT_TRUE(player().waitForScene(kLoading, 60 * kFrame));
  EXPECT_EQ(LoadingScreen::loadlevelindex, kHandOverview);
  EXPECT_TRUE(player().shown("AdsLoadingText"));
  player().frames(100);
  EXPECT_EQ(interstitials(), 1);
  screenshot("1_loading_with_advert");
  ASSERT_TRUE(player().waitForScene(kHandOverview, 120 * kFrame));
  player().frames(10);
  EXPECT_EQ(player().object("Hand")->getComponent<eng::SpriteRenderer>()->sprite.name,
            "hands/hand_medium");
  screenshot("4_hand_overview");
  EXPECT_NE(engine().currentScene(), kFirstScreen);
}

}  // namespace
}  // namespace game_sdl_test
