// The main menu's popups (see main_menu_popups.h).

#include "scenes/main_menu_popups.h"

#include <functional>
#include <string>
#include <utility>

#include "scenes/common_pieces.h"
#include "scenes/popup_layout.h"
#include "scenes/popup_wide.h"
#include "scenes/scene_kit.h"
#include "shell/ConcentAndPolicy.h"
#include "shell/UiControl.h"

namespace content {

namespace {

// Shared by the menu's privacy popup and the consent panel's own, so both show the same words.
constexpr const char* kPrivacyText =
    "Your designs and photos stay on this device. Photos are saved only when you press save. "
    "Adverts may use your consent choice to decide what they show.";

// The width is fixed at 380, 80 units less than the 460-unit frames it is used in; callers choose
// only the vertical place and the height.
eng::UIText& bodyText(SceneKit& kit, eng::GameObject& frame, const std::string& name,
                      const std::string& text, float y, float height) {
  return kit.text(frame, name,
                  {.text = text,
                   .offset = {0, y},
                   .size = {380, height},
                   .fontSize = 26,
                   .color = theme::kInk});
}

// A privacy popup (`name`) with the privacy text ("<prefix>Text") and its accept button
// ("<prefix>Ok", answered by `onOk`); wide on a phone turned to landscape.
Popup addPrivacyPopup(SceneKit& kit, LandscapeLayout& layout, eng::GameObject& popups,
                      const std::string& name, const std::string& prefix,
                      std::function<void()> onOk) {
  // The prefix names the pieces apart from the popup itself: "ConsentPrivacy" gives
  // "ConsentPrivacyText" and "ConsentPrivacyOk". The two popups built here must use different
  // prefixes to keep their pieces' names distinct.
  Popup popup =
      addPopup(kit.engine(), popups, name, "ui/panels/panel_large", {460, 580}, "Privacy");
  eng::UIText& text = bodyText(kit, *popup.frame, prefix + "Text", kPrivacyText, 60, 300);
  eng::UIButton& ok = kit.button(*popup.frame, prefix + "Ok",
                                 {.art = "ui/buttons/accept",
                                  .anchor = {0.5f, 0},
                                  .offset = {0, 80},
                                  .size = kWideButtonSize,
                                  .onClick = std::move(onOk)});
  // The pieces above are built with their portrait places first; the wide places come second,
  // because a LandscapeLayout takes a piece's place at registration as its portrait one.
  WidePopup wide(layout, popup);
  wide.place(text, {wide::kLeftX, wide::kBodyY});
  wide.place(ok, {wide::kRightX, wide::kBodyY});
  return popup;
}

}  // namespace

// Builds each popup in turn, wires its buttons to the menu or to the consent component, and hands
// over the popup roots at the end. The buttons keep pointers to their targets, so the menu must
// live as long as they can be pressed.
void addMainMenuPopups(SceneKit& kit, eng::GameObject& popups, UiControl& menu,
                       sound_controller& sounds) {
  eng::Engine& engine = kit.engine();
  // A pointer that the click handlers copy: they run after this function has returned, when a
  // reference to a local variable here would no longer be valid.
  UiControl* ui = &menu;
  // On a phone turned to landscape each tall popup takes its wide arrangement (popup_wide.h): its
  // body on the left, its buttons on the right; the exit popup fits as it is.
  LandscapeLayout& layout = popupLayout(engine, popups);

  // The plain settings popup: the rows and a close button that resumes play.
  Popup settings =
      addPopup(engine, popups, "SettingsPopup", "ui/panels/panel_large", {460, 580}, "Settings");
  // The rows are kept because placeSettingsRows needs them below to give them their wide places.
  const SettingsRows rows = addSettingsRows(engine, *settings.frame, sounds, 130);
  kit.button(*settings.frame, "CloseButton",
             {.art = "ui/buttons/close",
              .anchor = {1, 1},
              .offset = {-46, -44},
              .size = kCloseButtonSize,
              .onClick = [ui] { ui->Cancel_Button(); }});
  // The tick calls the same Cancel_Button as the corner's close button, so both ways out of the
  // settings run the same code.
  eng::UIButton& done = kit.button(*settings.frame, "SettingsDone",
                                   {.art = "ui/buttons/tick",
                                    .anchor = {0.5f, 0},
                                    .offset = {0, 92},
                                    .size = {90, 94},
                                    .onClick = [ui] { ui->Cancel_Button(); }});
  WidePopup wideSettings(layout, settings);
  placeSettingsRows(wideSettings, rows);
  wideSettings.place(done, {wide::kRightX, wide::kBodyY});

  Popup rate =
      addPopup(engine, popups, "RatePopup", "ui/panels/panel_large", {460, 580}, "Rate us");
  eng::UIText& rateText = bodyText(kit, *rate.frame, "RateText",
                                   "Enjoying the salon? A few stars help us a lot!", 110, 120);
  // Five stars say what rating is; the button below them opens the store page.
  eng::UIImage& stars = kit.image(*rate.frame, "RateStars",
                                  {.art = "ui/rate_stars", .offset = {0, 10}, .size = {330, 66}});
  // The stars are only a picture: they take no taps, and rating goes through the button below
  // them.
  stars.raycastTarget = false;
  eng::UIButton& rateNow = kit.button(
      *rate.frame, "RateNow",
      {.art = "ui/buttons/rate", .offset = {0, -120}, .size = {100, 104}, .onClick = [ui] {
         ui->RateUs_btn();
       }});
  kit.button(*rate.frame, "RateClose",
             {.art = "ui/buttons/close",
              .anchor = {1, 1},
              .offset = {-46, -44},
              .size = kCloseButtonSize,
              .onClick = [ui] { ui->Cancel_Button(); }});
  WidePopup wideRate(layout, rate);
  // In the wide arrangement the text and the stars share the left column, 100 units apart around
  // the body's middle (+40 and -60), while the button has the right column to itself.
  wideRate.place(rateText, {wide::kLeftX, wide::kBodyY + 40});
  wideRate.place(stars, {wide::kLeftX, wide::kBodyY - 60});
  wideRate.place(rateNow, {wide::kRightX, wide::kBodyY});

  // This popup's accept button answers to the menu through OkPrivacy; the consent panel's copy
  // further down answers to the consent component instead.
  const Popup privacy =
      addPrivacyPopup(kit, layout, popups, "PrivacyPopup", "Privacy", [ui] { ui->OkPrivacy(); });

  Popup exit = addExitPopup(engine, popups);
  // The two answers stand at -92 and 92, the same distance either side of the middle. Yes calls
  // Quit_Game; no goes through Cancel_Button like the other popups' close buttons.
  kit.button(*exit.frame, "ExitYes",
             {.art = "ui/buttons/exit_yes",
              .offset = {-92, kExitButtonsY},
              .size = kWideButtonSize,
              .onClick = [ui] { ui->Quit_Game(); }});
  kit.button(*exit.frame, "ExitNo",
             {.art = "ui/buttons/exit_no",
              .offset = {92, kExitButtonsY},
              .size = kWideButtonSize,
              .onClick = [ui] { ui->Cancel_Button(); }});

  // The consent panel comes above the first-launch privacy popup: it is answered first.
  ConcentAndPolicy& consent = engine.createObject("Consent").addComponent<ConcentAndPolicy>();
  // The consent component is created before its panels because their buttons capture this pointer.
  // Its panel fields are filled in only after both panels exist.
  ConcentAndPolicy* c = &consent;
  Popup consentPanel =
      addPopup(engine, popups, "ConsentPanel", "ui/panels/panel_large", {460, 580}, "Adverts");
  eng::UIText& consentText = bodyText(
      kit, *consentPanel.frame, "ConsentText",
      "Can we show adverts picked for you? You can say no and still play everything.", 100, 180);
  // Leads to the consent panel's own privacy popup: ShowPrivacy is called here and PrivacyOkay by
  // that popup's accept button.
  eng::UIButton& readPrivacy = kit.button(
      *consentPanel.frame, "ConsentPrivacy",
      {.art = "ui/buttons/privacy", .offset = {0, -40}, .size = {80, 83}, .onClick = [c] {
         c->ShowPrivacy();
       }});
  // In portrait the answers stand side by side near the frame's foot, at -95 and 95. The wide
  // arrangement stacks them in one column instead, 50 units above and below the body's middle,
  // with accept on top.
  eng::UIButton& accept = kit.button(*consentPanel.frame, "Accept",
                                     {.art = "ui/buttons/accept",
                                      .anchor = {0.5f, 0},
                                      .offset = {-95, 80},
                                      .size = kWideButtonSize,
                                      .onClick = [c] { c->Accept(); }});
  eng::UIButton& decline = kit.button(*consentPanel.frame, "Decline",
                                      {.art = "ui/buttons/decline",
                                       .anchor = {0.5f, 0},
                                       .offset = {95, 80},
                                       .size = kWideButtonSize,
                                       .onClick = [c] { c->Decline(); }});
  // The privacy button stays under the question it explains; the answers take the right.
  WidePopup wideConsent(layout, consentPanel);
  wideConsent.place(consentText, {wide::kLeftX, wide::kBodyY + 50});
  wideConsent.place(readPrivacy, {wide::kLeftX, wide::kBodyY - 100});
  wideConsent.place(accept, {wide::kRightX, wide::kBodyY + 50});
  wideConsent.place(decline, {wide::kRightX, wide::kBodyY - 50});
  const Popup consentPrivacy = addPrivacyPopup(kit, layout, popups, "ConsentPrivacyPanel",
                                               "ConsentPrivacy", [c] { c->PrivacyOkay(); });
  // The component gets the roots, not the frames: the root is the whole popup, while the frame is
  // the part the pieces are built in.
  consent.consentPanel = consentPanel.root;
  consent.privacyPanel = consentPrivacy.root;

  // The menu gets four roots. The two consent panels are left out, since their buttons call the
  // consent component, which holds those roots itself.
  menu.Setting_PopUp = settings.root;
  menu.Exit_PopUp = exit.root;
  menu.Rate_PopUp = rate.root;
  menu.Privacy_Policy = privacy.root;
}

}  // namespace content
