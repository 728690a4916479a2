// Scene 2, the main menu: the title, Play, and the row of settings, privacy and rate buttons,
// with their popups; the exit popup of the back key; the advertising consent panel with its own
// privacy panel; the advertising start-up and the banner; the music, which starts here and plays
// on through every later scene.

#include "scenes/album_popup.h"
#include "scenes/common_pieces.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "shell/Banner_Show_off.h"
#include "shell/ConcentAndPolicy.h"
#include "shell/Initialize_Ads.h"
#include "shell/UiControl.h"
#include "shell/sound_controller.h"

namespace content {

namespace {

constexpr const char* kPrivacyText =
    "Your designs and photos stay on this device. Photos are saved only when you press save. "
    "Adverts may use your consent choice to decide what they show.";

// The Play button breathes gently until it is pressed (pressing switches its animator off).
void addPulse(eng::GameObject& button) {
  eng::AnimClip pulse;
  pulse.name = "pulse";
  pulse.length = 1.6f;
  pulse.loop = true;
  for (eng::AnimProperty axis : {eng::AnimProperty::ScaleX, eng::AnimProperty::ScaleY}) {
    eng::AnimTrack track;
    track.property = axis;
    track.keys = {{0, 1}, {0.8f, 1.06f}, {1.6f, 1}};
    pulse.tracks.push_back(track);
  }
  button.addComponent<eng::Animator>().clips.push_back(pulse);
}

eng::UIText& bodyText(SceneKit& kit, eng::GameObject& frame, const std::string& name,
                      const std::string& text, float y, float height) {
  return kit.text(frame, name, text, {0.5f, 0.5f}, {0, y}, {380, height}, 26, theme::kInk);
}

}  // namespace

void buildMainMenu(eng::Engine& engine) {
  SceneKit kit(engine);
  addBackgroundMusic(engine);
  sound_controller& sounds = addSoundPlayer(engine);
  addFittedCamera(engine, {1.0f, 0.8f, 0.88f, 1});
  kit.background("backgrounds/scene2_main_menu");
  engine.createObject("Ads").addComponent<Initialize_Ads>();

  eng::GameObject& canvas = addUiCanvas(engine);
  canvas.addComponent<Banner_Show_off>();
  UiControl& menu = engine.createObject("UiControl").addComponent<UiControl>();
  UiControl* ui = &menu;

  kit.image(canvas, "Logo", "ui/logo", {0.5f, 1}, {0, -(safe::kTop + 170)}, {280, 280})
      .raycastTarget = false;
  eng::UIText& title = kit.text(canvas, "Title", "Saffrine Nails", {0.5f, 1},
                                {0, -(safe::kTop + 350)}, {500, 76}, 56, theme::kPink);
  title.bold = true;

  eng::UIButton& play = kit.button(canvas, "PlayButton", "ui/buttons/play", {0.5f, 0.5f}, {0, -60},
                                   {230, 94}, [ui] { ui->PlayButton(); });
  addPulse(play.gameObject());

  // The row stands between Play and the shelf of bottles in the background.
  const float rowY = -200;
  eng::UIButton& settingsButton =
      kit.button(canvas, "SettingsButton", "ui/buttons/settings", {0.5f, 0.5f}, {-130, rowY},
                 {80, 83}, [ui] { ui->Setting_Button(); });
  eng::UIButton& privacyButton =
      kit.button(canvas, "PrivacyButton", "ui/buttons/privacy", {0.5f, 0.5f}, {0, rowY}, {80, 83},
                 [ui] { ui->PrivacyPolicy(); });
  eng::UIButton& rateButton = kit.button(canvas, "RateButton", "ui/buttons/rate", {0.5f, 0.5f},
                                         {130, rowY}, {80, 83}, [ui] { ui->RateUs(); });

  eng::GameObject& popups = addUiCanvas(engine, "PopupCanvas", 100);
  // "My photos", at the top right beside the logo.
  addAlbum(kit, popups, canvas, {1, 1}, {-(safe::kSide + 50), -(safe::kTop + 50)});

  // The plain settings popup: the rows and a close button that resumes play.
  Popup settings =
      addPopup(engine, popups, "SettingsPopup", "ui/panels/panel_large", {460, 580}, "Settings");
  addSettingsRows(engine, *settings.frame, sounds, 130);
  kit.button(*settings.frame, "CloseButton", "ui/buttons/close", {1, 1}, {-46, -44},
             kCloseButtonSize, [ui] { ui->Cancel_Button(); });
  kit.button(*settings.frame, "SettingsDone", "ui/buttons/tick", {0.5f, 0}, {0, 92}, {90, 94},
             [ui] { ui->Cancel_Button(); });

  Popup rate =
      addPopup(engine, popups, "RatePopup", "ui/panels/panel_large", {460, 580}, "Rate us");
  bodyText(kit, *rate.frame, "RateText", "Enjoying the salon? A few stars help us a lot!", 110,
           120);
  // Five stars say what rating is; the button below them opens the store page.
  kit.image(*rate.frame, "RateStars", "ui/rate_stars", {0.5f, 0.5f}, {0, 10}, {330, 66})
      .raycastTarget = false;
  kit.button(*rate.frame, "RateNow", "ui/buttons/rate", {0.5f, 0.5f}, {0, -120}, {100, 104},
             [ui] { ui->RateUs_btn(); });
  kit.button(*rate.frame, "RateClose", "ui/buttons/close", {1, 1}, {-46, -44}, kCloseButtonSize,
             [ui] { ui->Cancel_Button(); });

  Popup privacy =
      addPopup(engine, popups, "PrivacyPopup", "ui/panels/panel_large", {460, 580}, "Privacy");
  bodyText(kit, *privacy.frame, "PrivacyText", kPrivacyText, 60, 300);
  kit.button(*privacy.frame, "PrivacyOk", "ui/buttons/accept", {0.5f, 0}, {0, 80}, kWideButtonSize,
             [ui] { ui->OkPrivacy(); });

  Popup exit = addExitPopup(engine, popups);
  kit.button(*exit.frame, "ExitYes", "ui/buttons/exit_yes", {0.5f, 0.5f}, {-92, kExitButtonsY},
             kWideButtonSize, [ui] { ui->Quit_Game(); });
  kit.button(*exit.frame, "ExitNo", "ui/buttons/exit_no", {0.5f, 0.5f}, {92, kExitButtonsY},
             kWideButtonSize, [ui] { ui->Cancel_Button(); });

  // The consent panel comes above the first-launch privacy popup: it is answered first.
  ConcentAndPolicy& consent = engine.createObject("Consent").addComponent<ConcentAndPolicy>();
  ConcentAndPolicy* c = &consent;
  Popup consentPanel =
      addPopup(engine, popups, "ConsentPanel", "ui/panels/panel_large", {460, 580}, "Adverts");
  bodyText(kit, *consentPanel.frame, "ConsentText",
           "Can we show adverts picked for you? You can say no and still play everything.", 100,
           180);
  kit.button(*consentPanel.frame, "ConsentPrivacy", "ui/buttons/privacy", {0.5f, 0.5f}, {0, -40},
             {80, 83}, [c] { c->ShowPrivacy(); });
  kit.button(*consentPanel.frame, "Accept", "ui/buttons/accept", {0.5f, 0}, {-95, 80},
             kWideButtonSize, [c] { c->Accept(); });
  kit.button(*consentPanel.frame, "Decline", "ui/buttons/decline", {0.5f, 0}, {95, 80},
             kWideButtonSize, [c] { c->Decline(); });
  Popup consentPrivacy = addPopup(engine, popups, "ConsentPrivacyPanel", "ui/panels/panel_large",
                                  {460, 580}, "Privacy");
  bodyText(kit, *consentPrivacy.frame, "ConsentPrivacyText", kPrivacyText, 60, 300);
  kit.button(*consentPrivacy.frame, "ConsentPrivacyOk", "ui/buttons/accept", {0.5f, 0}, {0, 80},
             kWideButtonSize, [c] { c->PrivacyOkay(); });
  consent.consentPanel = consentPanel.root;
  consent.privacyPanel = consentPrivacy.root;

  menu.Setting_PopUp = settings.root;
  menu.Exit_PopUp = exit.root;
  menu.Rate_PopUp = rate.root;
  menu.Privacy_Policy = privacy.root;
  menu.StartBtn_OffOn = true;
  menu.ItsMainMenu_OrGamePlay = false;
  menu.Setting_Btn = {&settingsButton, &privacyButton, &rateButton};
  menu.Play_Btn = &play;
}

}  // namespace content
