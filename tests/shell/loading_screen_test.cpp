// The first screen and the loading screen: frames, not seconds; the interstitial at half way
// except after Play; the scene request when the bar is full.

#include <gtest/gtest.h>

#include "shell/Banner_Show_off.h"
#include "shell/Initialize_Ads.h"
#include "shell/LoadingScreen.h"
#include "shell/UiControl.h"
#include "shell/first_screen_controller.h"
#include "shell/shell_messages.h"
#include "shell_fixture.h"

namespace {

using shell_test::Game;
using Calls = std::vector<std::string>;

// Pointers into scene 1, written again each time that scene is built. The tests read them only
// while it is the current scene.
struct LoadingScene {
  LoadingScreen* screen = nullptr;
  eng::UIProgressBar* bar = nullptr;
  eng::GameObject* plainLabel = nullptr;
  eng::GameObject* adLabel = nullptr;
};

// Scenes 0..6: the first screen, the loading screen, a main menu with Play, and empty levels.
class SceneFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine& e = game.engine();
    e.registerScene(0, [this](eng::Engine& en) {
      auto& canvas = en.createObject("Canvas");
      canvas.addComponent<eng::UICanvas>();
      firstBar = &en.createObject("bar", &canvas).addComponent<eng::UIProgressBar>();
      first = &en.createObject("first_screen").addComponent<first_screen_controller>();
      first->bar = firstBar;
    });
    e.registerScene(1, [this](eng::Engine& en) {
      auto& canvas = en.createObject("Canvas");
      canvas.addComponent<eng::UICanvas>();
      loading.bar = &en.createObject("bar", &canvas).addComponent<eng::UIProgressBar>();
      loading.plainLabel = &en.createObject("loadingtext", &canvas);
      loading.adLabel = &en.createObject("adsloadingtext", &canvas);
      loading.screen = &en.createObject("LoadingScreen").addComponent<LoadingScreen>();
      loading.screen->bar = loading.bar;
      loading.screen->loadingtext = loading.plainLabel;
      loading.screen->adsloadingtext = loading.adLabel;
    });
    e.registerScene(2, [this](eng::Engine& en) {
      sounds = shell_test::addSoundPlayer(en);
      menu = &en.createObject("UiControl").addComponent<UiControl>();
    });
    // Together with the scenes above this makes 0 to 6 the valid range, which the test of bad
    // targets relies on: 7 is the first number past the end.
    for (int n = 3; n <= 6; ++n)
      e.registerScene(n, [](eng::Engine& en) { en.createObject("level"); });
  }

  // Requests the loading screen and steps the frame at whose end it is built; it starts on the
  // next frame, frame 1 of the pass.
  void enterLoading(int target) {
    // Writes the target and requests scene 1, unlike a plain loadScene(1), which leaves the last
    // target in place.
    LoadingScreen::loadThrough(game.engine(), target);
    game.player().frames(1);
    // A fatal assertion in a helper leaves only the helper, so the calling test still runs on
    // after a failure here.
    ASSERT_EQ(game.engine().currentScene(), 1);
    // Drops calls made before the pass, so a test sees only those of the loading screen itself.
    game.ads().clearCalls();
  }

  Game game;
  first_screen_controller* first = nullptr;
  eng::UIProgressBar* firstBar = nullptr;
  LoadingScene loading;
  shell_test::SoundPlayer sounds;
  UiControl* menu = nullptr;
};

TEST_F(SceneFlow, FirstScreenSwitchesMultiTouchOffAndRequestsTheMenuOnceWhenFull) {
  // The menu is missing, so the first screen keeps running after its request: it must not ask
  // again on every frame.
  Game bare;
  first_screen_controller* screen = nullptr;
  bare.engine().registerScene(0, [&](eng::Engine& en) {
    screen = &en.createObject("first_screen").addComponent<first_screen_controller>();
    screen->bar = &en.createObject("bar").addComponent<eng::UIProgressBar>();
    screen->bar->setValue(0.5f);  // the scene's starting value is kept
  });
  bare.engine().startScene(0);
  // A full bar takes 182 frames, so from one half 91 are left: after 90 the request must not have
  // been made, and the next frame makes it.
  bare.player().frames(90);
  EXPECT_FALSE(screen->check_load_is_done);
  EXPECT_FALSE(bare.engine().input().multiTouchEnabled());
  bare.player().frames(1);
  EXPECT_TRUE(screen->check_load_is_done);
  EXPECT_FLOAT_EQ(screen->bar->value(), 1.0f);
  bare.player().frames(100);
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 1);  // the one refused request
}

TEST_F(SceneFlow, FirstScreenOpensTheMainMenuAfter182Frames) {
  game.engine().startScene(0);
  game.player().frames(181);
  EXPECT_EQ(game.engine().currentScene(), 0);
  game.player().frames(1);
  EXPECT_EQ(game.engine().currentScene(), 2);
  // The first screen asks for scene 2 without going through the loading screen, so the stored
  // target keeps its starting value.
  EXPECT_EQ(LoadingScreen::loadlevelindex, 0);  // a direct request
}

TEST_F(SceneFlow, PassAfterPlayHasThePlainLabelAndNoInterstitialTheNextPassHasBoth) {
  game.engine().startScene(2);
  game.player().frames(1);
  menu->PlayButton();
  // The loading scene is built at the end of this second and has not run a frame yet. The 1 + 181
  // frames stepped below are thus the whole pass of 182.
  game.player().seconds(1.0f);
  ASSERT_EQ(game.engine().currentScene(), 1);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
  game.ads().clearCalls();
  game.player().frames(1);
  EXPECT_TRUE(loading.plainLabel->activeSelf());
  EXPECT_FALSE(loading.adLabel->activeSelf());
  game.player().frames(181);
  EXPECT_EQ(game.engine().currentScene(), 3);
  EXPECT_EQ(game.ads().calls(), Calls{});
  // The pass after Play uses up the flag that holds back the interstitial, so the pass that
  // follows shows one again.
  EXPECT_FALSE(LoadingScreen::stop_ads_at_play);
  EXPECT_FALSE(eng::Log::contains(msg::ShowInterstitialAds));

  // Leaving the level: interstitial then banner on frame 91, the target on frame 182.
  enterLoading(3);
  game.player().frames(1);
  EXPECT_FALSE(loading.plainLabel->activeSelf());
  EXPECT_TRUE(loading.adLabel->activeSelf());
  // With the frame already stepped this makes 90, one short of half the bar. The 91st triggers the
  // ads, 90 more reach frame 181, and the 182nd opens the target.
  game.player().frames(89);  // frames 2..90 of the pass
  EXPECT_EQ(game.ads().calls(), Calls{});
  game.player().frames(1);
  EXPECT_EQ(game.ads().calls(), (Calls{"showInterstitial", "showBanner"}));
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::ShowInterstitialAds));
  EXPECT_TRUE(loading.screen->AdShown);
  game.player().frames(90);  // frame 181
  EXPECT_EQ(game.engine().currentScene(), 1);
  game.player().frames(1);
  EXPECT_EQ(game.engine().currentScene(), 3);
  EXPECT_EQ(game.ads().calls().size(), 2u);  // one interstitial per pass
}

TEST_F(SceneFlow, WithoutInternetThePlainLabelShowsAndTheInterstitialIsStillRequested) {
  game.device().setInternetReachable(false);
  game.engine().startScene(3);
  enterLoading(4);
  game.player().frames(1);
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Warning, msg::NoInternetConnection));
  // Being offline changes the label only; the ad calls below still come on frame 91, in the same
  // order as with a connection.
  EXPECT_FALSE(LoadingScreen::check_which_is_loading);
  EXPECT_TRUE(loading.plainLabel->activeSelf());
  EXPECT_FALSE(loading.adLabel->activeSelf());
  game.player().frames(89);
  EXPECT_EQ(game.ads().calls(), Calls{});
  game.player().frames(1);
  EXPECT_EQ(game.ads().calls(), (Calls{"showInterstitial", "showBanner"}));
}

TEST_F(SceneFlow, BarFillsWhileTheClockIsStoppedAndTheTargetStartsAtTimeScaleOne) {
  game.engine().startScene(3);
  game.engine().setTimeScale(0);  // a popup left the clock stopped
  enterLoading(4);
  // The usual 182 frames suffice at time scale 0 because the bar advances by frames; one driven by
  // game seconds would never fill here.
  game.player().frames(182);
  EXPECT_EQ(game.engine().currentScene(), 4);
  EXPECT_FLOAT_EQ(game.engine().timeScale(), 1.0f);
}

TEST_F(SceneFlow, DirectRequestsLeaveTheTargetForTheNextPass) {
  game.engine().startScene(3);
  enterLoading(4);
  game.player().frames(182);
  ASSERT_EQ(game.engine().currentScene(), 4);
  game.engine().loadScene(5);  // finger tap
  game.player().frames(1);
  game.engine().loadScene(1);  // a requester that did not write a target
  // One frame to build the loading scene and 182 to fill the bar. Target 4 is still stored from
  // the first pass, since the direct load of scene 5 did not overwrite it.
  game.player().frames(183);
  EXPECT_EQ(game.engine().currentScene(), 4);
}

TEST_F(SceneFlow, TargetOutsideTheScenesLogsOnceAndGoesToTheMainMenu) {
  // One below the first scene, one past the last, and one far outside. The log is cleared in each
  // round, so the counts belong to a single target.
  for (int target : {-1, 7, 42}) {
    eng::Log::clear();
    game.engine().startScene(3);
    enterLoading(target);
    game.player().frames(182);
    EXPECT_EQ(game.engine().currentScene(), 2) << target;
    // One error in all and one of this message together mean that nothing else was logged as an
    // error, such as a refused scene request.
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 1) << target;
    EXPECT_EQ(eng::Log::count(msg::LoadingTargetNotAScene, {target}), 1);
  }
}

TEST(AdvertisingStartUp, InitialiseAndBannerPerCanvasName) {
  Game game;
  game.engine().registerScene(0, [](eng::Engine& en) {
    en.createObject("ads").addComponent<Initialize_Ads>();
    en.createObject("Canvas").addComponent<Banner_Show_off>();
  });
  game.engine().registerScene(
      1, [](eng::Engine& en) { en.createObject("Canvas (menu)").addComponent<Banner_Show_off>(); });
  game.engine().startScene(0);
  game.player().frames(1);
  // The banner component acts on its object's name: "Canvas" shows the banner, while "Canvas
  // (menu)" in the next scene hides it.
  EXPECT_EQ(game.ads().calls(), (Calls{"initialize", "showBanner"}));
  EXPECT_TRUE(game.ads().bannerVisible());
  game.engine().startScene(1);
  game.player().frames(1);
  // The call list is not cleared between the scenes, so it also proves that initialisation
  // happened once, before the first banner call.
  EXPECT_EQ(game.ads().calls(), (Calls{"initialize", "showBanner", "hideBanner"}));
}

}  // namespace
