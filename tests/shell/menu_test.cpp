// The main menu, the settings popup of play scenes and the consent panel: the pause flag and the
// clock, the first-launch popups, the advertising calls and the trips through the loading screen.

#include <gtest/gtest.h>

#include "design/Nail_Match.h"
#include "level/Hand_working.h"
#include "shell/ConcentAndPolicy.h"
#include "shell/LoadingScreen.h"
#include "shell/SettingPopup.h"
#include "shell/UiControl.h"
#include "shell_fixture.h"

namespace {

using shell_test::Game;
using Calls = std::vector<std::string>;

// The popup starts inactive, so a later activeSelf() of true comes from the code under test and
// not from the scene's construction.
eng::GameObject& hiddenPopup(eng::Engine& e, const std::string& name) {
  auto& popup = e.createObject(name);
  popup.setActive(false);
  return popup;
}

eng::UIButton& button(eng::Engine& e, const std::string& name) {
  auto& object = e.createObject(name);
  object.addComponent<eng::UIImage>();
  return object.addComponent<eng::UIButton>();
}

// A menu scene (2): sound player, menu component with its popups, consent panel, settings popup.
// Scenes 1 and 3 are empty stand-ins for the loading screen and the hand selection.
class Menu : public ::testing::Test {
 protected:
  // Only registers the scenes. The builder reads startWithPrivacy, mainMenu and specialExit when
  // scene 2 is built, so a test sets them first and then calls start() or relaunch().
  void SetUp() override { registerScenes(); }
  void registerScenes() {
    eng::Engine& e = game.engine();
    // Each build of scene 2 overwrites sp, ui, consent and popup, so these pointers belong to the
    // most recently built menu and a reference kept from before relaunch() must not be used.
    e.registerScene(2, [this](eng::Engine& en) {
      sp = shell_test::addSoundPlayer(en);
      ui = &en.createObject("UiControl").addComponent<UiControl>();
      ui->Setting_PopUp = &hiddenPopup(en, "Setting_PopUp");
      ui->Exit_PopUp = &hiddenPopup(en, "Exit_PopUp");
      ui->Rate_PopUp = &hiddenPopup(en, "Rate_PopUp");
      ui->Privacy_Policy = &hiddenPopup(en, "Privacy_Policy");
      ui->StartBtn_OffOn = startWithPrivacy;
      ui->ItsMainMenu_OrGamePlay = mainMenu;
      ui->Setting_Btn = {&button(en, "settings"), &button(en, "rate")};
      ui->Play_Btn = &button(en, "play");
      playAnimator = &ui->Play_Btn->gameObject().addComponent<eng::Animator>();

      consent = &en.createObject("ConcentAndPolicy").addComponent<ConcentAndPolicy>();
      consent->consentPanel = &en.createObject("consentPanel");
      consent->privacyPanel = &hiddenPopup(en, "privacyPanel");

      popup = &en.createObject("SettingPopup").addComponent<SettingPopup>();
      popup->SettingPanelPopup = &hiddenPopup(en, "SettingPanelPopup");
      // Both components share one exit popup object, so the Back key and Exit_Btn() show the same
      // thing.
      popup->Exit_PopUp = ui->Exit_PopUp;
      popup->stbtn = &button(en, "stbtn");
      popup->homebtn = &button(en, "homebtn");
      popup->exitbtn = &button(en, "exitbtn");
      popup->special_exit = specialExit;
    });
    e.registerScene(1, [](eng::Engine& en) { en.createObject("loading"); });
    e.registerScene(3, [](eng::Engine& en) { en.createObject("hands"); });
  }
  // The one frame lets the components do their start-up work, such as showing the first-launch
  // popups, before a test looks at them.
  void start() {
    game.engine().startScene(2);
    game.player().frames(1);
  }
  // launch() replaces the engine and with it the registered scenes, so they must be registered
  // again before start(). The settings file and static members such as Gameplay_Pause carry over.
  void relaunch() {
    game.launch();
    registerScenes();
    start();
  }
  // Sound 3 is the button click. The sources are new in each built scene, so the count starts at 0
  // after every relaunch().
  int clicks() { return sp.sounds[3]->playCount(); }
  bool paused() const { return UiControl::Gameplay_Pause; }
  float timeScale() { return game.engine().timeScale(); }

  Game game;
  bool startWithPrivacy = true, mainMenu = true, specialExit = false;
  shell_test::SoundPlayer sp;
  UiControl* ui = nullptr;
  eng::Animator* playAnimator = nullptr;
  ConcentAndPolicy* consent = nullptr;
  SettingPopup* popup = nullptr;
};

// The first launch stores FirstTime as 1, and the second launch finds it in the same settings file
// and keeps the popup hidden. The "music" and "sound" keys checked here are not the "music_on" and
// "sound_on" that the sound player reads.
TEST_F(Menu, PrivacyPopupShowsOnTheFirstLaunchOnlyAndDoesNotPause) {
  start();
  EXPECT_TRUE(ui->Privacy_Policy->activeSelf());
  EXPECT_FALSE(paused());
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(game.settings().getInt("FirstTime"), 1);
  EXPECT_EQ(game.settings().getString("music"), "on");
  EXPECT_EQ(game.settings().getString("sound"), "on");

  relaunch();
  EXPECT_FALSE(ui->Privacy_Policy->activeSelf());
}

// An unmarked instance must also leave FirstTime unwritten, or it would use up the first launch
// before a marked one could show the popup.
TEST_F(Menu, OnlyTheInstanceMarkedForItShowsThePrivacyPopup) {
  startWithPrivacy = false;
  start();
  EXPECT_FALSE(ui->Privacy_Policy->activeSelf());
  EXPECT_FALSE(game.settings().has("FirstTime"));
}

TEST_F(Menu, PlayWaitsOneSecondAndOpensTheHandSelectionWithoutInterstitial) {
  start();
  ui->PlayButton();
  EXPECT_TRUE(LoadingScreen::stop_ads_at_play);
  EXPECT_EQ(sp.sounds[4]->playCount(), 1);
  // The other menu buttons lock at the press, while PlayButton() itself still accepts a second
  // call, as the next steps use.
  for (eng::UIButton* b : ui->Setting_Btn) EXPECT_FALSE(b->interactable);
  EXPECT_FALSE(playAnimator->enabled());
  game.player().seconds(0.5f);
  ui->PlayButton();  // a second routine; the first one's request ends the scene
  EXPECT_EQ(sp.sounds[4]->playCount(), 2);
  // 30 + 29 = 59 frames since the first press, one short of its second. The routine of the second
  // press would not be due until frame 90, so the change at frame 60 belongs to the first.
  game.player().frames(29);
  EXPECT_EQ(game.engine().currentScene(), 2);
  game.player().frames(1);
  EXPECT_EQ(game.engine().currentScene(), 1);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
  // The flag has to survive the scene change so that the loading screen can read it. Scene 1 is an
  // empty object here, so nothing consumes it.
  EXPECT_TRUE(LoadingScreen::stop_ads_at_play);
}

// The two routines have the same length and start together, so their requests fall in the same
// frame and result in a single scene change.
TEST_F(Menu, PlayPressedTwiceInOneFrameRequestsTheLoadingScreenTwice) {
  start();
  ui->PlayButton();
  ui->PlayButton();
  EXPECT_EQ(sp.sounds[4]->playCount(), 2);
  game.player().seconds(1);
  EXPECT_EQ(game.engine().currentScene(), 1);
  EXPECT_EQ(game.engine().sceneLoads(),
            2);  // the start, then one change: both routines ended in one frame
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
}

// Every writer of the pause flag in the menu component, with the clock and the click sound.
TEST_F(Menu, PopupsSetAndClearThePauseFlagAndTheClock) {
  // One row per operation. The operation is a plain function pointer, so its lambda cannot capture
  // and receives the current UiControl, which is a new object for every row.
  struct Case {
    const char* name;
    void (*operation)(UiControl&);
    bool pauseAfter;
    int clicksAfter;
    Calls adsAfter;
  };
  // Setting_Button is the one row without a click. PrivacyPolicy hides the banner and OkPrivacy
  // shows it again, so these two must stay a pair.
  const std::vector<Case> cases = {
      {"Setting_Button", [](UiControl& u) { u.Setting_Button(); }, true, 0, {}},
      {"PrivacyPolicy", [](UiControl& u) { u.PrivacyPolicy(); }, true, 1, {"hideBanner"}},
      {"RateUs", [](UiControl& u) { u.RateUs(); }, true, 1, {}},
      {"OkPrivacy", [](UiControl& u) { u.OkPrivacy(); }, false, 1, {"showBanner"}},
      {"Cancel_Button", [](UiControl& u) { u.Cancel_Button(); }, false, 1, {}},
  };
  for (const Case& c : cases) {
    relaunch();
    // Flag and clock start at the opposite of the expected result, so an operation that leaves
    // either alone fails. Cancel_Button, for example, starts with the flag true and the clock at
    // 0, and must end with false and 1.
    UiControl::Gameplay_Pause = !c.pauseAfter;
    game.engine().setTimeScale(c.pauseAfter ? 1.0f : 0.0f);
    // Drops the calls made during start-up, so the comparison sees only those of the operation.
    game.ads().clearCalls();
    c.operation(*ui);
    EXPECT_EQ(paused(), c.pauseAfter) << c.name;
    EXPECT_FLOAT_EQ(timeScale(), c.pauseAfter ? 0.0f : 1.0f) << c.name;
    EXPECT_EQ(clicks(), c.clicksAfter) << c.name;
    EXPECT_EQ(game.ads().calls(), c.adsAfter) << c.name;
  }
  EXPECT_FALSE(ui->Setting_PopUp->activeSelf());
}

TEST_F(Menu, PopupsShowAndHideTheirObjects) {
  // Keeps the first-launch popup out of the way, so that Privacy_Policy becoming active below is
  // the work of PrivacyPolicy().
  startWithPrivacy = false;
  start();
  ui->Setting_Button();
  EXPECT_TRUE(ui->Setting_PopUp->activeSelf());
  ui->RateUs();
  EXPECT_TRUE(ui->Rate_PopUp->activeSelf());
  ui->RateUs_btn();
  EXPECT_EQ(game.ads().calls().back(), "openStorePage");
  EXPECT_TRUE(ui->Rate_PopUp->activeSelf());
  ui->PrivacyPolicy();
  EXPECT_TRUE(ui->Privacy_Policy->activeSelf());
  ui->Cancel_Button();  // in the main menu only the settings popup closes
  EXPECT_FALSE(ui->Setting_PopUp->activeSelf());
  EXPECT_TRUE(ui->Rate_PopUp->activeSelf());
  EXPECT_TRUE(ui->Privacy_Policy->activeSelf());
  ui->OkPrivacy();
  EXPECT_FALSE(ui->Privacy_Policy->activeSelf());

  // Cancel_Button() reads the flag at each press, so it can change on a live component. Rate_PopUp
  // is still open from above; the other two are opened by hand.
  ui->ItsMainMenu_OrGamePlay = false;  // a play scene: Cancel closes every popup
  ui->Exit_PopUp->setActive(true);
  ui->Privacy_Policy->setActive(true);
  ui->Cancel_Button();
  EXPECT_FALSE(ui->Exit_PopUp->activeSelf());
  EXPECT_FALSE(ui->Privacy_Policy->activeSelf());
  EXPECT_FALSE(ui->Rate_PopUp->activeSelf());
}

TEST_F(Menu, BackKeyOpensTheExitPopupAndPausesAlsoOverAnotherPopup) {
  start();
  ui->RateUs();
  game.player().pressKey(eng::Key::Back);
  EXPECT_TRUE(ui->Exit_PopUp->activeSelf());
  EXPECT_TRUE(ui->Rate_PopUp->activeSelf());
  EXPECT_TRUE(paused());
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  // The quit request is visible with the clock at 0 and no further frame, so quitting does not
  // wait for game time.
  ui->Quit_Game();
  EXPECT_TRUE(game.device().quitRequested());
}

// Unlike PlayButton(), this path has no one-second wait: a single frame reaches the loading
// screen, and stop_ads_at_play is false.
TEST_F(Menu, CheckButtonClicksAndGoesThroughTheLoadingScreenAtOnce) {
  start();
  ui->OnChkButton();
  EXPECT_EQ(clicks(), 1);
  game.player().frames(1);
  EXPECT_EQ(game.engine().currentScene(), 1);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
  EXPECT_FALSE(LoadingScreen::stop_ads_at_play);
}

TEST_F(Menu, ConsentIsAskedOnceAndDeclineStillStartsTheAdvertising) {
  start();
  EXPECT_TRUE(consent->consentPanel->activeSelf());
  EXPECT_FALSE(game.ads().initialized());
  consent->Decline();
  EXPECT_FALSE(consent->consentPanel->activeSelf());
  // Declining stores 0, and a stored 0 counts as an answer: the panel stays away on the next
  // launch. Treating 0 like a missing key would ask again every time.
  EXPECT_EQ(game.settings().getInt("ConsentSet"), 0);
  EXPECT_TRUE(game.ads().initialized());
  EXPECT_FALSE(game.ads().personalizedAdsAllowed());

  relaunch();
  // The builder creates this panel active, so finding it hidden shows that the component closed it
  // because of the stored answer.
  EXPECT_FALSE(consent->consentPanel->activeSelf());
  EXPECT_TRUE(game.ads().initialized());
  consent->ShowPrivacy();
  EXPECT_TRUE(consent->privacyPanel->activeSelf());
  consent->PrivacyOkay();
  EXPECT_FALSE(consent->privacyPanel->activeSelf());
  // Accepting after an earlier refusal replaces the stored 0 with 1 and allows personalized ads
  // within the same run.
  consent->Accept();
  EXPECT_EQ(game.settings().getInt("ConsentSet"), 1);
  EXPECT_TRUE(game.ads().personalizedAdsAllowed());
}

TEST_F(Menu, SettingPopupPausesPlayTheClockAndTheListener0_2sAfterThePress) {
  start();
  popup->openpopuop();
  EXPECT_FALSE(popup->stbtn->interactable);
  EXPECT_EQ(clicks(), 1);
  // 11 frames are 0.183 s. The click and the button lock come with the press, but the pause waits
  // for frame 12.
  game.player().frames(11);
  EXPECT_FALSE(paused());
  game.player().frames(1);  // 0.2 s
  EXPECT_TRUE(paused());
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(game.engine().listener().paused);
  EXPECT_TRUE(popup->SettingPanelPopup->activeSelf());
  EXPECT_TRUE(sp.sounds[3]->ignoreListenerPause);

  // The button's return half began at 0.15 s and stands still with the clock.
  const float held = popup->stbtn->transform().localScale().x;
  game.player().seconds(1);
  EXPECT_FLOAT_EQ(popup->stbtn->transform().localScale().x, held);
  // At 0.2 s the return half is only 0.05 s old, so the scale is still above its resting value of
  // 1. Exactly 1 would mean that the animation ran on during the pause.
  EXPECT_GT(held, 1.0f);
  EXPECT_LT(held, 1.05f);
  EXPECT_FLOAT_EQ(popup->stbtn->transform().localScale().z, 0.0f);

  // Closing undoes the lock, the flag, the clock and the listener pause within the call; no frame
  // runs before the checks.
  popup->closepopup();
  EXPECT_TRUE(popup->stbtn->interactable);
  EXPECT_FALSE(paused());
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(game.engine().listener().paused);
  EXPECT_FALSE(popup->SettingPanelPopup->activeSelf());
  EXPECT_EQ(clicks(), 2);
  // With the clock running again, the held animation finishes and the button returns to its normal
  // size.
  game.player().seconds(0.5f);
  EXPECT_FLOAT_EQ(popup->stbtn->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(popup->exitbtn->transform().localScale().x, 1.0f);

  popup->Exit_Btn();
  EXPECT_TRUE(popup->Exit_PopUp->activeSelf());
  EXPECT_EQ(clicks(), 3);
}

TEST_F(Menu, HomeGoesToTheMainMenuAndClearsTheHandProgressOnlyWithSpecialExit) {
  for (bool special : {false, true}) {
    // Must precede relaunch(), because the builder copies it into special_exit.
    specialExit = special;
    relaunch();
    // These are statics that outlive a launch, so each pass seeds them again.
    Hand_working::myhand_tap = 3;
    Hand_working::Hand3 = true;
    Nail_Match::hand_3_done = 2;
    popup->openpopuop();
    game.player().seconds(0.5f);
    // An assertion that stops the test, since the checks that home() ends the pause would prove
    // nothing if the pause had never begun.
    ASSERT_TRUE(paused());

    popup->home();
    EXPECT_EQ(Hand_working::myhand_tap, special ? 0 : 3) << special;
    EXPECT_EQ(Hand_working::Hand3, !special) << special;
    EXPECT_EQ(Nail_Match::hand_3_done, special ? 0 : 2) << special;
    EXPECT_FALSE(paused());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(game.engine().listener().paused);
    EXPECT_FALSE(popup->SettingPanelPopup->activeSelf());
    game.player().frames(11);
    EXPECT_EQ(game.engine().currentScene(), 2);
    game.player().frames(1);  // 0.2 s: through the loading screen to the main menu
    // The popup already lives in scene 2, so the destination is read from loadlevelindex while
    // scene 1 is current.
    EXPECT_EQ(game.engine().currentScene(), 1);
    EXPECT_EQ(LoadingScreen::loadlevelindex, 2);
  }
}

}  // namespace
