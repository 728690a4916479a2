// Scene 2, the main menu: the title, Play, and the row of settings, privacy and rate buttons,
// with their popups (main_menu_popups.h); "My photos"; the advertising start-up and the banner;
// the music, which starts here and plays on through every later scene.

#include "scenes/album_popup.h"
#include "scenes/common_pieces.h"
#include "scenes/landscape_layout.h"
#include "scenes/landscape_view.h"
#include "scenes/main_menu_popups.h"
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

// The background on a phone turned to landscape: the picture (10.8 units wide, its copies
// mirrored beside it) holds a shelf of seven bottles from x -4.6 to 4.6, caps at y -5.2, the
// shelf's foot at y -7.4. Shown 14.8 units tall, a 19.5:9 or 20:9 window (16.0 and 16.4 units
// from its middle to its sides) ends in the gap between two copies' shelves (15.6 .. 16.8), so
// three whole shelves show and no bottle is cut at an edge. Below the shelf the floor keeps
// 2.2 units (about 90 canvas units) clear, where the banner shows, as in portrait; the menu's
// buttons stand above the caps (about 175 canvas units up).
constexpr LandscapeViewDesc kShelfView{.halfHeight = 7.4f, .centreY = -2.2f};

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

  // Turned to landscape, the 585-unit canvas holds the logo and the title or the buttons, not
  // both above each other: the logo and the title take the left half, Play with its row the
  // right half, both above the shelf of bottles; "My photos" keeps the top right corner.
  LandscapeLayout& layout = addLandscapeLayout(engine, *canvas.getComponent<eng::UICanvas>());
  layout.add(logo, {.anchor = {0.25f, 0.5f}, .offset = {0, 118}, .size = eng::Vec2{240, 240}});
  layout.add(title, {0.25f, 0.5f}, {0, -55});
  layout.add(*play.element(), {0.75f, 0.5f}, {0, 115});
  const float landscapeRowY = -5;
  layout.add(*settingsButton.element(), {0.75f, 0.5f}, {-130, landscapeRowY});
  layout.add(*privacyButton.element(), {0.75f, 0.5f}, {0, landscapeRowY});
  layout.add(*rateButton.element(), {0.75f, 0.5f}, {130, landscapeRowY});
  layout.add(*album.button->element(), {1, 1},
             {-(landscape_safe::kSide + 50), -(landscape_safe::kTop + 50)});
  addLandscapeView(engine, camera, layout, kShelfView);

  menu.StartBtn_OffOn = true;
  menu.ItsMainMenu_OrGamePlay = false;
  menu.Setting_Btn = {&settingsButton, &privacyButton, &rateButton};
  menu.Play_Btn = &play;
}

}  // namespace content
