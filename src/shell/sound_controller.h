#pragma once
// The sound player of a scene: plays every sound effect by number and drives the settings rows
// (music, sound effects, vibration) of that scene's settings panel.
//
// Other code plays a sound with `playSound` (shell/sounds.h), which asks this scene's player.

#include <vector>

#include "platform/engine.h"
#include "shell/sounds.h"

class sound_controller : public eng::Component {
 public:
  // Knob positions of a settings row (local x).
  static constexpr float kKnobOn = 76.09997f;
  static constexpr float kKnobOff = 163.4f;
  static constexpr float kKnobSeconds = 0.2f;
  // Sound effects fall silent this long (game time) after the setting turns off.
  static constexpr float kMuteDelaySeconds = 0.3f;

  // The sound player of the current scene; null when the scene has none.
  static sound_controller* instance;
  // Direction of the next toggle press: 1 = the setting is on (a press turns it off), 2 = off.
  static int mus;
  static int son;
  static int vib;

  // The sound table, indexed by sound number (0 and 5 unused).
  std::vector<eng::Weak<eng::AudioSource>> sounds;

  // Settings rows: knob, bar and the two labels ("off" label visible while the setting is on).
  eng::UIImage* musicssp = nullptr;
  eng::UIImage* soundsp = nullptr;
  eng::UIImage* vibrationsp = nullptr;
  eng::UIImage* musicbar = nullptr;
  eng::UIImage* soundbar = nullptr;
  eng::UIImage* vibrationbar = nullptr;
  eng::Sprite Red_bar;
  eng::Sprite Green_bar;
  eng::GameObject* musicoff_txt = nullptr;
  eng::GameObject* musicOn_txt = nullptr;
  eng::GameObject* soundoff_txt = nullptr;
  eng::GameObject* soundOn_txt = nullptr;
  eng::GameObject* vibrationoff_txt = nullptr;
  eng::GameObject* vibrationOn_txt = nullptr;

  // Starts sound i from its beginning when sound effects are on; stops it when they are off.
  void playsound(int i);
  void stopsound(int i);
  void stopallsounds(int i);  // mutes sound i
  void playallsounds(int i);  // unmutes sound i
  void playallmusic();        // music volume 1
  void stopallmusic();        // music volume 0
  // The row toggles, bound to the rows' buttons.
  void musicclick();
  void soundclick();
  void vibrationclick();
  // Keeps the button sound (3) audible while a popup has paused or silenced the listener.
  void letButtonSoundThrough();

 protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  struct Row {
    eng::UIImage* knob;
    eng::UIImage* bar;
    eng::GameObject* offLabel;
    eng::GameObject* onLabel;
  };
  Row musicRow() const { return {musicssp, musicbar, musicoff_txt, musicOn_txt}; }
  Row soundRow() const { return {soundsp, soundbar, soundoff_txt, soundOn_txt}; }
  Row vibrationRow() const {
    return {vibrationsp, vibrationbar, vibrationoff_txt, vibrationOn_txt};
  }

  // The source of sound i; null when the table has none. `source` also logs the fault, for
  // callers that asked for a sound by number (the every-frame refresh stays quiet).
  eng::AudioSource* sourceAt(int i) const;
  eng::AudioSource* source(int i) const;
  void moveKnob(eng::UIImage* knob, bool on);
  void showRow(const Row& row, bool on);
  void startMuteDelay();
  void reportMissingRows() const;
};
