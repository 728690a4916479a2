#include "scenes/common_pieces.h"

#include "scenes/assets.h"
#include "scenes/popup_layout.h"
#include "scenes/popup_wide.h"
#include "shell/BgSoundController.h"
#include "shell/CameraPropertiesCheck.h"
#include "shell/SettingPopup.h"
#include "shell/UPixelPerfectCamera.h"
#include "shell/UiControl.h"
#include "shell/play_shape.h"
#include "shell/sound_controller.h"

namespace content {

namespace {

// Popups draw on a canvas of their own above the scene's UI.
constexpr int kPopupCanvasOrder = 100;
constexpr const char* kPopupCanvas = "PopupCanvas";

// Settings row geometry (canvas units): the toggle's bar is centred at x 119.75 of the toggle so
// that the knob covers its left end at the "on" position and its right end at the "off" one.
constexpr float kRowWidth = 400;
constexpr float kRowHeight = kMinTouch;
constexpr float kToggleLeft = 170;
constexpr float kToggleWidth = 220;
constexpr float kBarCentre = 119.75f;
constexpr eng::Vec2 kBarSize{145, 50};
constexpr eng::Vec2 kKnobSize{46, 46};
// The knob the player sees stands at the mirror image of the tweened one about the bar's centre,
// so it sits on the right end when the setting is on (the usual switch); the visible word sits on
// the half of the bar the knob leaves free.
constexpr float kOnWordX = 94;
constexpr float kOffWordX = 146;
// The icon, then the label clear of it, then the toggle.
constexpr float kIconX = 30;
constexpr eng::Vec2 kIconSize{48, 50};
constexpr float kLabelLeft = 66;
constexpr float kLabelWidth = 100;
// The distance between the two buttons of a wide popup's button column.
constexpr float kWideButtonStep = 110;

// Starts the kept music once; a copy that a later scene builds is destroyed before its first
// frame, so it never starts.
class MusicStart : public eng::Component {
 public:
  eng::AudioSource* source = nullptr;

 protected:
  void onStart() override {
    if (source != nullptr && !source->isPlaying()) source->play();
  }
};

// Keeps its object at the mirror image, about the bar's centre, of the knob the sound player
// moves: the tween keeps the places the sound player is written with, the player sees a switch
// whose knob is on the right when on.
class MirrorKnob : public eng::Component {
 public:
  static float mirrored(float x) { return 2 * kBarCentre - x; }
  eng::Transform* knob = nullptr;

 protected:
  void onFrame() override {
    if (knob == nullptr) return;
    const eng::Vec3 p = transform().localPosition();
    transform().setLocalPosition({mirrored(knob->localPosition().x), p.y, p.z});
  }
};

eng::GameObject& popupCanvas(eng::Engine& engine) {
  for (eng::GameObject* o : engine.objects()) {
    if (o->name() == kPopupCanvas && o->getComponent<eng::UICanvas>() != nullptr) return *o;
  }
  eng::GameObject& canvas = SceneKit(engine).canvas(kPopupCanvas, kPopupCanvasOrder);
  popupLayout(engine, canvas);
  return canvas;
}

eng::UIText& word(SceneKit& kit, eng::GameObject& parent, std::string name, std::string text,
                  float x) {
  eng::UIText& t = kit.text(parent, std::move(name),
                            {.text = std::move(text),
                             .anchor = {0, 0.5f},
                             .offset = {x, 0},
                             .size = {90, 40},
                             .fontSize = 24,
                             .color = theme::kWhite});
  t.bold = true;
  return t;
}

struct BuiltRow {
  eng::UIButton* toggle = nullptr;
  eng::UIImage* knob = nullptr;
  eng::UIImage* bar = nullptr;
  eng::GameObject* offLabel = nullptr;  // visible while the setting is on
  eng::GameObject* onLabel = nullptr;   // visible while it is off
};

BuiltRow addRow(SceneKit& kit, eng::GameObject& panel, const std::string& name,
                const std::string& title, std::string_view icon, float y,
                std::function<void()> onToggle) {
  BuiltRow r;
  eng::UIImage& row =
      kit.panel(panel, name + "Row",
                {.color = theme::kInvisible, .offset = {0, y}, .size = {kRowWidth, kRowHeight}});
  row.raycastTarget = false;
  eng::GameObject& rowObject = row.gameObject();
  kit.image(
         rowObject, name + "Icon",
         {.art = std::string(icon), .anchor = {0, 0.5f}, .offset = {kIconX, 0}, .size = kIconSize})
      .raycastTarget = false;
  eng::UIText& label = kit.text(rowObject, name + "Label",
                                {.text = title,
                                 .anchor = {0, 0.5f},
                                 .offset = {kLabelLeft + kLabelWidth / 2, 0},
                                 .size = {kLabelWidth, 44},
                                 .fontSize = 24,
                                 .color = theme::kInk});
  label.align = eng::TextAlign::Left;
  label.bold = true;

  // The toggle is the row's touch target: the bar, the knob and the words are drawn on it.
  r.toggle = &kit.button(rowObject, name + "Toggle",
                         {.anchor = {0, 0.5f},
                          .offset = {kToggleLeft + kToggleWidth / 2, 0},
                          .size = {kToggleWidth, kRowHeight},
                          .onClick = std::move(onToggle)});
  r.toggle->gameObject().getComponent<eng::UIImage>()->color = theme::kInvisible;
  eng::GameObject& toggle = r.toggle->gameObject();
  r.bar = &kit.image(toggle, name + "Bar",
                     {.art = "ui/settings/bar_green",
                      .anchor = {0, 0.5f},
                      .offset = {kBarCentre, 0},
                      .size = kBarSize});
  r.bar->raycastTarget = false;
  r.offLabel = &word(kit, toggle, name + "off_txt", "ON", kOnWordX).gameObject();
  r.onLabel = &word(kit, toggle, name + "On_txt", "OFF", kOffWordX).gameObject();
  r.onLabel->setActive(false);
  // The sound player tweens this knob between its on and off places; it is not drawn itself.
  r.knob = &kit.image(
      toggle, name + "Knob",
      {.anchor = {0, 0.5f}, .offset = {sound_controller::kKnobOn, 0}, .size = kKnobSize});
  r.knob->raycastTarget = false;
  r.knob->color = theme::kInvisible;
  eng::UIImage& shown = kit.image(toggle, name + "KnobShown",
                                  {.art = "ui/settings/knob",
                                   .anchor = {0, 0.5f},
                                   .offset = {MirrorKnob::mirrored(sound_controller::kKnobOn), 0},
                                   .size = kKnobSize});
  shown.raycastTarget = false;
  shown.gameObject().addComponent<MirrorKnob>().knob = &r.knob->transform();
  return r;
}

}  // namespace

sound_controller& addSoundPlayer(eng::Engine& engine) {
  eng::GameObject& object = engine.createObject("Sounds");
  sound_controller& player = object.addComponent<sound_controller>();
  player.sounds.resize(kSoundTableSize);
  for (int n = 1; n < kSoundTableSize; ++n) {
    if (n == 5) continue;  // no caller plays sound 5
    eng::GameObject& child = engine.createObject("sound" + std::to_string(n), &object);
    eng::AudioSource& source = child.addComponent<eng::AudioSource>();
    source.clip = Assets::get().sound(n);
    player.sounds[static_cast<std::size_t>(n)] = eng::Weak<eng::AudioSource>(&source);
  }
  player.Green_bar = Assets::get().sprite("ui/settings/bar_green");
  player.Red_bar = Assets::get().sprite("ui/settings/bar_grey");
  return player;
}

BgSoundController& addBackgroundMusic(eng::Engine& engine) {
  eng::GameObject& object = engine.createObject("BgMusic");
  BgSoundController& music = object.addComponent<BgSoundController>();
  eng::AudioSource& source = object.addComponent<eng::AudioSource>();
  source.clip = Assets::get().music();
  source.loop = true;
  music.audioSource = &source;
  object.addComponent<MusicStart>().source = &source;
  return music;
}

eng::Camera& addFittedCamera(eng::Engine& engine, eng::Color background) {
  SceneKit kit(engine);
  // Every scene of the game is laid out in a portrait play area, whatever the window's shape.
  engine.setPlayAspectRange(play_shape::kNarrowest, play_shape::kWidest);
  eng::Camera& camera = kit.camera(5, background);
  camera.windowFillOrder = kBackgroundSortingOrder;
  eng::GameObject& o = camera.gameObject();
  o.addComponent<UPixelPerfectCamera>();
  CameraPropertiesCheck& fit = o.addComponent<CameraPropertiesCheck>();
  fit.mainCam = &camera;
  fit.leftSide = &engine.createObject("LeftSide");
  fit.rightSide = &engine.createObject("RightSide");
  return camera;
}

eng::GameObject& addUiCanvas(eng::Engine& engine, std::string name, int sortingOrder) {
  SceneKit kit(engine);
  if (engine.findComponent<eng::EventSystem>() == nullptr) kit.eventSystem();
  return kit.canvas(std::move(name), sortingOrder);
}

SettingsRows addSettingsRows(eng::Engine& engine, eng::GameObject& panel, sound_controller& p,
                             float topY) {
  SceneKit kit(engine);
  sound_controller* player = &p;
  const BuiltRow music = addRow(kit, panel, "music", "Music", "ui/settings/icon_music", topY,
                                [player] { player->musicclick(); });
  const BuiltRow sound = addRow(kit, panel, "sound", "Sound", "ui/settings/icon_sound",
                                topY - kSettingsRowSpacing, [player] { player->soundclick(); });
  const BuiltRow vibration =
      addRow(kit, panel, "vibration", "Vibrate", "ui/settings/icon_vibration",
             topY - 2 * kSettingsRowSpacing, [player] { player->vibrationclick(); });

  p.musicssp = music.knob;
  p.musicbar = music.bar;
  p.musicoff_txt = music.offLabel;
  p.musicOn_txt = music.onLabel;
  p.soundsp = sound.knob;
  p.soundbar = sound.bar;
  p.soundoff_txt = sound.offLabel;
  p.soundOn_txt = sound.onLabel;
  p.vibrationsp = vibration.knob;
  p.vibrationbar = vibration.bar;
  p.vibrationoff_txt = vibration.offLabel;
  p.vibrationOn_txt = vibration.onLabel;
  return {music.toggle, sound.toggle, vibration.toggle};
}

Popup addPopup(eng::Engine& engine, eng::GameObject& canvas, const std::string& name,
               std::string_view panelArt, eng::Vec2 size, const std::string& title) {
  SceneKit kit(engine);
  Popup popup;
  // The backdrop is taller than any phone's canvas, so nothing under it can be touched.
  eng::UIImage& backdrop = kit.cover(canvas, name, {.color = theme::kBackdrop});
  popup.root = &backdrop.gameObject();
  eng::UIImage& frame =
      kit.image(*popup.root, name + "Frame", {.art = std::string(panelArt), .size = size});
  popup.frame = &frame.gameObject();
  if (!title.empty()) {
    // The panels' header band is the top 170 of 1160 picture pixels.
    const float headerCentre = size.y / 2 - size.y * (85.0f / 1160.0f);
    // The title keeps clear of a close button in the header's right corner.
    eng::UIText& t = kit.text(*popup.frame, name + "Title",
                              {.text = title,
                               .offset = {0, headerCentre},
                               .size = {size.x - 2 * kPopupCloseCornerWidth, kPopupTitleHeight},
                               .fontSize = 38,
                               .color = theme::kWhite});
    t.bold = true;
  }
  popup.root->setActive(false);
  return popup;
}

SettingsPopupParts addSettingsPopup(eng::Engine& engine, eng::GameObject& canvas,
                                    sound_controller& player, bool specialExit) {
  SceneKit kit(engine);
  SettingsPopupParts parts;
  SettingPopup& popup = engine.createObject("SettingPopup").addComponent<SettingPopup>();
  parts.popup = &popup;
  SettingPopup* settings = &popup;

  parts.openButton = &kit.button(canvas, "SettingsButton",
                                 {.art = "ui/buttons/settings",
                                  .anchor = {0, 1},
                                  .offset = {safe::kSide + 44, -(safe::kTop + 44)},
                                  .size = {80, 83},
                                  .onClick = [settings] { settings->openpopuop(); }});

  parts.panel = addPopup(engine, popupCanvas(engine), "SettingsPopup", "ui/panels/panel_large",
                         {460, 580}, "Settings");
  eng::GameObject& frame = *parts.panel.frame;
  parts.rows = addSettingsRows(engine, frame, player, 130);
  parts.closeButton = &kit.button(frame, "CloseButton",
                                  {.art = "ui/buttons/close",
                                   .anchor = {1, 1},
                                   .offset = {-46, -44},
                                   .size = kCloseButtonSize,
                                   .onClick = [settings] { settings->closepopup(); }});
  parts.homeButton = &kit.button(frame, "HomeButton",
                                 {.art = "ui/buttons/home",
                                  .anchor = {0.5f, 0},
                                  .offset = {-70, 92},
                                  .size = {90, 94},
                                  .onClick = [settings] { settings->home(); }});
  // Decided: the popup has an exit button. The back key opens the exit popup too, but a player
  // in a full-screen window or a browser tab has no back key to find; Exit_PopUp is set by
  // addExitMenu, which builds that popup.
  parts.exitButton = &kit.button(frame, "ExitButton",
                                 {.art = "ui/buttons/leave",
                                  .anchor = {0.5f, 0},
                                  .offset = {70, 92},
                                  .size = {90, 94},
                                  .onClick = [settings] { settings->Exit_Btn(); }});

  // On a phone turned to landscape: the rows on the left, home over exit on the right.
  WidePopup wide(popupLayout(engine, popupCanvas(engine)), parts.panel);
  placeSettingsRows(wide, parts.rows);
  wide.place(*parts.homeButton, {wide::kRightX, wide::kBodyY + kWideButtonStep / 2});
  wide.place(*parts.exitButton, {wide::kRightX, wide::kBodyY - kWideButtonStep / 2});

  popup.SettingPanelPopup = parts.panel.root;
  popup.stbtn = parts.openButton;
  popup.homebtn = parts.homeButton;
  popup.exitbtn = parts.closeButton;
  popup.special_exit = specialExit;
  return parts;
}

MenuParts addExitMenu(eng::Engine& engine, eng::GameObject& /*canvas*/,
                      const SettingsPopupParts* settings) {
  SceneKit kit(engine);
  MenuParts parts;
  UiControl& menu = engine.createObject("UiControl").addComponent<UiControl>();
  parts.menu = &menu;
  UiControl* control = &menu;

  parts.exitPopup = addExitPopup(engine, popupCanvas(engine));
  parts.yes = &kit.button(*parts.exitPopup.frame, "ExitYes",
                          {.art = "ui/buttons/exit_yes",
                           .offset = {-92, kExitButtonsY},
                           .size = kWideButtonSize,
                           .onClick = [control] { control->Quit_Game(); }});
  SettingPopup* popup = settings != nullptr ? settings->popup : nullptr;
  eng::GameObject* settingsPanel = settings != nullptr ? settings->panel.root : nullptr;
  parts.no = &kit.button(*parts.exitPopup.frame, "ExitNo",
                         {.art = "ui/buttons/exit_no",
                          .offset = {92, kExitButtonsY},
                          .size = kWideButtonSize,
                          .onClick = [control, popup, settingsPanel] {
                            control->Cancel_Button();
                            // The back key can open this popup over the settings popup; play
                            // resumes only with both closed.
                            if (popup != nullptr && settingsPanel->activeSelf())
                              popup->closepopup();
                          }});
  menu.Exit_PopUp = parts.exitPopup.root;
  menu.ItsMainMenu_OrGamePlay = false;
  // The settings popup's exit button opens the same popup (see addSettingsPopup).
  if (settings != nullptr) settings->popup->Exit_PopUp = parts.exitPopup.root;
  return parts;
}

Popup addExitPopup(eng::Engine& engine, eng::GameObject& canvas) {
  SceneKit kit(engine);
  Popup popup = addPopup(engine, canvas, "ExitPopup", "ui/panels/panel_small", kExitPopupSize, "");
  // The question is the popup's title, in the header band of the small panel (130 of its 520
  // picture pixels); it has no close button to keep clear of.
  const float bandCentre = kExitPopupSize.y / 2 - kExitPopupSize.y * (65.0f / 520.0f);
  eng::UIText& question = kit.text(*popup.frame, "ExitQuestion",
                                   {.text = "Leave the salon?",
                                    .offset = {0, bandCentre},
                                    .size = {kExitPopupSize.x - 40, 50},
                                    .fontSize = 30,
                                    .color = theme::kWhite});
  question.bold = true;
  return popup;
}

PlaySceneBasics addPlaySceneBasics(eng::Engine& engine, const PlaySceneOptions& options) {
  PlaySceneBasics b;
  b.music = &addBackgroundMusic(engine);
  b.sounds = &addSoundPlayer(engine);
  b.camera = &addFittedCamera(engine, options.background);
  b.canvas = &addUiCanvas(engine);
  b.settings = addSettingsPopup(engine, *b.canvas, *b.sounds, options.specialExit);
  b.menu = addExitMenu(engine, *b.canvas, &b.settings);
  return b;
}

}  // namespace content
