// Scene 2, the main menu: the title, Play, and the row of settings, privacy and rate buttons,
// with their popups (main_menu_popups.h); "My photos"; the advertising start-up and the banner;
// the music, which starts here and plays on through every later scene.

#include "scenes/album_popup.h"
#include "scenes/common_pieces.h"
#include "scenes/landscape_layout.h"
#include "scenes/main_menu_popups.h"
#include "scenes/menu_shelf_view.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "shell/Banner_Show_off.h"
#include "shell/Initialize_Ads.h"
#include "shell/UiControl.h"
#include "shell/sound_controller.h"

namespace content {

namespace {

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

}  // namespace

void buildMainMenu(eng::Engine& engine) {
  SceneKit kit(engine);
  addBackgroundMusic(engine);
  sound_controller& sounds = addSoundPlayer(engine);
  eng::Camera& camera = addFittedCamera(engine, {1.0f, 0.8f, 0.88f, 1});
  kit.background("backgrounds/scene2_main_menu");
  engine.createObject("Ads").addComponent<Initialize_Ads>();

  eng::GameObject& canvas = addUiCanvas(engine);
  canvas.addComponent<Banner_Show_off>();
  UiControl& menu = engine.createObject("UiControl").addComponent<UiControl>();
  UiControl* ui = &menu;

  eng::UIImage& logo = kit.image(canvas, "Logo",
                                 {.art = "ui/logo",
                                  .anchor = {0.5f, 1},
                                  .offset = {0, -(safe::kTop + 170)},
                                  .size = {280, 280}});
  logo.raycastTarget = false;
  eng::UIText& title = kit.text(canvas, "Title",
                                {.text = "Saffrine Nails",
                                 .anchor = {0.5f, 1},
                                 .offset = {0, -(safe::kTop + 350)},
                                 .size = {500, 76},
                                 .fontSize = 56,
                                 .color = theme::kPink});
  title.bold = true;

  eng::UIButton& play =
      kit.button(canvas, "PlayButton",
                 {.art = "ui/buttons/play", .offset = {0, -60}, .size = {230, 94}, .onClick = [ui] {
                    ui->PlayButton();
                  }});
  addPulse(play.gameObject());

  // The row stands between Play and the shelf of bottles in the background.
  const float rowY = -200;
  eng::UIButton& settingsButton = kit.button(
      canvas, "SettingsButton",
      {.art = "ui/buttons/settings", .offset = {-130, rowY}, .size = {80, 83}, .onClick = [ui] {
         ui->Setting_Button();
       }});
  eng::UIButton& privacyButton = kit.button(
      canvas, "PrivacyButton",
      {.art = "ui/buttons/privacy", .offset = {0, rowY}, .size = {80, 83}, .onClick = [ui] {
         ui->PrivacyPolicy();
       }});
  eng::UIButton& rateButton = kit.button(
      canvas, "RateButton",
      {.art = "ui/buttons/rate", .offset = {130, rowY}, .size = {80, 83}, .onClick = [ui] {
         ui->RateUs();
       }});

  eng::GameObject& popups = addUiCanvas(engine, "PopupCanvas", 100);
  // "My photos", at the top right beside the logo.
  const Album album =
      addAlbum(kit, popups, canvas, {1, 1}, {-(safe::kSide + 50), -(safe::kTop + 50)});
  addMainMenuPopups(kit, popups, menu, sounds);

  // Turned to landscape, the canvas (540 to 620 units tall on phones) holds the logo and the
  // title or the buttons, not both above each other: the logo and the title take the left half,
  // Play with its row the right half, each group centred between the top inset and the shelf of
  // bottles, whose caps stand at 27 to 31 % of the height (menu_shelf_view.cpp); the right group
  // a little left of its half's middle, so that Play stays clear of "My photos" in the top right
  // corner.
  LandscapeLayout& layout = addLandscapeLayout(engine, *canvas.getComponent<eng::UICanvas>());
  layout.add(logo, {.anchor = {0.25f, 0.5f}, .offset = {0, 107}, .size = eng::Vec2{230, 230}});
  // The title's box shrinks to its words (about 420 units), to keep inside the insets of the
  // narrowest landscape window.
  layout.add(title, {.anchor = {0.25f, 0.5f}, .offset = {0, -60}, .size = eng::Vec2{440, 76}});
  const float rightX = 0.73f, landscapeRowY = -5;
  layout.add(*play.element(), {rightX, 0.5f}, {0, 124});
  layout.add(*settingsButton.element(), {rightX, 0.5f}, {-130, landscapeRowY});
  layout.add(*privacyButton.element(), {rightX, 0.5f}, {0, landscapeRowY});
  layout.add(*rateButton.element(), {rightX, 0.5f}, {130, landscapeRowY});
  layout.add(*album.button->element(), {1, 1},
             {-(landscape_safe::kSide + 50), -(landscape_safe::kTop + 50)});
  addLandscapeView(engine, camera, layout, menuShelfView);

  menu.StartBtn_OffOn = true;
  menu.ItsMainMenu_OrGamePlay = false;
  menu.Setting_Btn = {&settingsButton, &privacyButton, &rateButton};
  menu.Play_Btn = &play;
}

}  // namespace content
