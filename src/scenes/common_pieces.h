#pragma once
// What every play scene holds, built the same way everywhere: the scene's sound player with its
// sound table, the background music, the main camera fitted to the screen, the event system and
// the UI canvas, the settings popup (music, sound and vibration rows, home and close buttons), and
// the menu component with the exit popup that the back key opens.
//
// Creation order matters to the scenes: build these first (the sound player publishes itself
// before any other component starts), then the scene's own objects.

#include <string>

#include "platform/engine.h"
#include "scenes/scene_kit.h"

class BgSoundController;
class SettingPopup;
class UiControl;
class sound_controller;

namespace content {

// Entries 0 to 12 of a sound table; 0 and 5 are never played and stay empty.
inline constexpr int kSoundTableSize = 13;

// The game's colours for engine-drawn text and plain panels.
namespace theme {
inline constexpr eng::Color kInk{0.357f, 0.227f, 0.369f, 1};  // #5B3A5E
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kPink{1.0f, 0.373f, 0.635f, 1};  // #FF5FA2
inline constexpr eng::Color kBackdrop{0.165f, 0.063f, 0.188f,
                                      0.55f};  // dims the scene under a popup
inline constexpr eng::Color kInvisible{1, 1, 1, 0};
}  // namespace theme

// The least a touch target is across, in canvas units: 48 dp on the narrowest phone the game is
// laid out for (360 dp wide, so a unit is 2/3 dp), and more on every wider play area.
inline constexpr float kMinTouch = 72;
// The game's button shapes at that size: the wide word buttons (yes, no, accept) and the round
// close button in a popup's corner.
inline constexpr eng::Vec2 kWideButtonSize{166, kMinTouch};
inline constexpr eng::Vec2 kCloseButtonSize{kMinTouch, 75};

// Where touch targets may go on a portrait phone (9:16 up to 9:21): canvas units kept clear at
// the top (notch, status bar) and bottom (home indicator, rounded corners) of the screen, and at
// both sides. Controls anchored to an edge sit at least this far in.
namespace safe {
inline constexpr float kTop = 70;     // 6 % of a 9:19.5 canvas (1170 units tall)
inline constexpr float kBottom = 56;  // 4.8 %
inline constexpr float kSide = 16;    // 3 % of the 540-unit width
}  // namespace safe

// The scene's sound player, object "Sounds": entry n of its table is a source (child "soundN")
// playing game sound n from the content catalogue. Its settings rows are wired by
// addSettingsRows; a scene with a sound player needs them.
sound_controller& addSoundPlayer(eng::Engine& engine);

// The background music, object "BgMusic": a looping source of the music clip. The first one
// created plays on through every scene; the copies that later scenes build remove themselves.
BgSoundController& addBackgroundMusic(eng::Engine& engine);

// The main camera at (0, 0, -10), fitted to the screen so that its width shows 10.24 world units
// (the fitted size is remembered as "CameraSize"), with the two fitting markers.
eng::Camera& addFittedCamera(eng::Engine& engine, eng::Color background = {0.98f, 0.9f, 0.94f, 1});

// The scene's event system and a screen canvas. A canvas named "Canvas" is also where
// Banner_Show_off looks for its name.
eng::GameObject& addUiCanvas(eng::Engine& engine, std::string name = "Canvas",
                             int sortingOrder = 0);

// The three settings rows (music, sound, vibration) placed in `panel` from `topY` down, each
// kSettingsRowSpacing below the one before (canvas units from the panel's centre), wired to
// `player`: knobs, bars, labels and toggle buttons.
inline constexpr float kSettingsRowSpacing = 88;
struct SettingsRows {
  eng::UIButton* music = nullptr;      // "MusicToggle", bound to musicclick
  eng::UIButton* sound = nullptr;      // "SoundToggle", bound to soundclick
  eng::UIButton* vibration = nullptr;  // "VibrationToggle", bound to vibrationclick
};
SettingsRows addSettingsRows(eng::Engine& engine, eng::GameObject& panel, sound_controller& player,
                             float topY);

// A popup's title, in its header band, keeps clear of the corner a close button takes (12 units
// in, 64 wide) at each side.
inline constexpr float kPopupCloseCornerWidth = 90;
inline constexpr float kPopupTitleHeight = 60;

// A popup: a full-screen backdrop that takes every touch under it (object `name`, hidden) with a
// framed panel in the middle ("<name>Frame", art `panelArt`, `size` canvas units) and a title.
struct Popup {
  eng::GameObject* root = nullptr;   // shown and hidden
  eng::GameObject* frame = nullptr;  // parent of the popup's content
};
Popup addPopup(eng::Engine& engine, eng::GameObject& canvas, const std::string& name,
               std::string_view panelArt, eng::Vec2 size, const std::string& title);

// The back key's exit popup ("ExitPopup", hidden) with its question "Leave the salon?" in the
// header band; the caller adds the yes and no buttons at kExitButtonsY of its frame.
inline constexpr eng::Vec2 kExitPopupSize{410, 260};
inline constexpr float kExitButtonsY = -35;
Popup addExitPopup(eng::Engine& engine, eng::GameObject& canvas);

// The settings popup of play scenes: the gear button at the top left ("SettingsButton"), and the
// hidden popup ("SettingsPopup") with the three rows, the home button ("HomeButton"), the exit
// button ("ExitButton", opening the exit popup of addExitMenu) and the close button
// ("CloseButton"). Home clears the hand progress when `specialExit` is set.
struct SettingsPopupParts {
  SettingPopup* popup = nullptr;  // on object "SettingPopup"
  eng::UIButton* openButton = nullptr;
  eng::UIButton* homeButton = nullptr;
  eng::UIButton* exitButton = nullptr;
  eng::UIButton* closeButton = nullptr;
  Popup panel;
  SettingsRows rows;
};
SettingsPopupParts addSettingsPopup(eng::Engine& engine, eng::GameObject& canvas,
                                    sound_controller& player, bool specialExit);

// The menu component of a play scene (object "UiControl"): the back key opens the exit popup
// ("ExitPopup": "ExitYes" quits, "ExitNo" cancels). When `settings` is given, cancelling also
// closes an open settings popup, so play never resumes under it.
struct MenuParts {
  UiControl* menu = nullptr;
  Popup exitPopup;
  eng::UIButton* yes = nullptr;
  eng::UIButton* no = nullptr;
};
MenuParts addExitMenu(eng::Engine& engine, eng::GameObject& canvas,
                      const SettingsPopupParts* settings);

// Everything above for one play scene, in the order the scenes need: music, sound player,
// camera, canvas, settings popup, menu with exit popup.
struct PlaySceneBasics {
  BgSoundController* music = nullptr;
  sound_controller* sounds = nullptr;
  eng::Camera* camera = nullptr;
  eng::GameObject* canvas = nullptr;
  SettingsPopupParts settings;
  MenuParts menu;
};
struct PlaySceneOptions {
  eng::Color background{0.98f, 0.9f, 0.94f, 1};
  bool specialExit = true;  // going home from the settings popup starts a fresh hand
};
PlaySceneBasics addPlaySceneBasics(eng::Engine& engine, const PlaySceneOptions& options = {});

}  // namespace content
