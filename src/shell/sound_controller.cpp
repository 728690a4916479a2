/*
 * Plays the numbered effects and keeps the settings rows, the listener and the music volume in
 * line with the stored settings. A toggle press writes the setting and moves its row at once;
 * onFrame then reads the store again and applies rows and volumes, so the store, not mus, son or
 * vib, decides what is heard. Those three tell the next press which way to go, and onStart sets
 * them from the store. playSound and stopSound reach the scene's player through instance, which
 * onCreate sets.
 */
#include "shell/sound_controller.h"

#include <string>

#include "shell/BgSoundController.h"
#include "shell/scene_refs.h"
#include "shell/shell_messages.h"

sound_controller* sound_controller::instance = nullptr;
int sound_controller::mus = 1;
int sound_controller::son = 1;
int sound_controller::vib = 1;

namespace {

const eng::StaticReset resetStatics([] {
  sound_controller::instance = nullptr;
  sound_controller::mus = 1;
  sound_controller::son = 1;
  sound_controller::vib = 1;
});

constexpr int kButtonSound = soundNumber(Sound::Button);
constexpr const char* kSoundKey = "sound_on";
constexpr const char* kMusicKey = "music_on";
constexpr const char* kVibrationDefaultKey = "vibration_on";
// The integer the photo capture reads: 1 vibrates, anything else (absent too) does not.
constexpr const char* kVibrationKey = "Vibration";

// Null when there is no music controller or it holds no source, so callers check before use.
eng::AudioSource* musicSource() {
  BgSoundController* music = BgSoundController::Instance();
  return music != nullptr ? music->audioSource : nullptr;
}

}  // namespace

void playSound(Sound sound) {
  if (sound_controller::instance != nullptr)
    sound_controller::instance->playsound(soundNumber(sound));
}

void stopSound(Sound sound) {
  if (sound_controller::instance != nullptr)
    sound_controller::instance->stopsound(soundNumber(sound));
}

void sound_controller::onCreate() {
  instance = this;
}

void sound_controller::onDestroy() {
  // Another player may have registered itself before this one is destroyed; the check keeps that
  // registration.
  if (instance == this) instance = nullptr;
}

void sound_controller::onStart() {
  eng::SettingsStore& settings = *engine().services().settings;
  // An empty value is replaced by "on", because playsound returns without a sound for values other
  // than "on" and "off".
  if (settings.getString(kSoundKey).empty()) settings.setString(kSoundKey, "on");
  if (settings.getString(kMusicKey).empty()) settings.setString(kMusicKey, "on");
  if (settings.getString(kVibrationDefaultKey).empty())
    settings.setString(kVibrationDefaultKey, "on");
  // The toggles start from what is stored, so the first press always changes the setting.
  mus = settings.getString(kMusicKey) == "off" ? 2 : 1;
  son = settings.getString(kSoundKey) == "off" ? 2 : 1;
  // The vibration row follows this integer, not the vibration_on text: 1 gives vib 1, another
  // number gives 2.
  vib = settings.getInt(kVibrationKey) == 1 ? 1 : 2;
  reportMissingRows();
}

void sound_controller::reportMissingRows() const {
  std::string missing;
  const auto check = [&missing](const void* field, const char* fieldName) {
    if (field != nullptr) return;
    if (!missing.empty()) missing += ", ";
    missing += fieldName;
  };
  check(musicssp, "musicssp");
  check(soundsp, "soundsp");
  check(vibrationsp, "vibrationsp");
  check(musicbar, "musicbar");
  check(soundbar, "soundbar");
  check(vibrationbar, "vibrationbar");
  check(musicoff_txt, "musicoff_txt");
  check(musicOn_txt, "musicOn_txt");
  check(soundoff_txt, "soundoff_txt");
  check(soundOn_txt, "soundOn_txt");
  check(vibrationoff_txt, "vibrationoff_txt");
  check(vibrationOn_txt, "vibrationOn_txt");
  if (!missing.empty())
    eng::Log::warning(msg::SettingsRowsNotAssigned, {missing}, gameObject().name());
}

eng::AudioSource* sound_controller::sourceAt(int i) const {
  // A negative number is refused before the cast to an unsigned index, where -1 would turn into a
  // huge one. With 13 entries, 0 to 12 pass.
  return i >= 0 && i < static_cast<int>(sounds.size()) ? sounds[static_cast<std::size_t>(i)].get()
                                                       : nullptr;
}

eng::AudioSource* sound_controller::source(int i) const {
  eng::AudioSource* found = sourceAt(i);
  if (found == nullptr) eng::Log::error(msg::NoSoundInTable, {i}, gameObject().name());
  return found;
}

void sound_controller::playsound(int i) {
  const std::string setting = engine().services().settings->getString(kSoundKey);
  if (setting != "on" && setting != "off") return;
  eng::AudioSource* s = source(i);
  if (s == nullptr) return;
  // With sound off a sound that is still playing is cut off rather than left to finish.
  if (setting == "on") {
    s->play();
  } else {
    s->stop();
  }
}

void sound_controller::stopsound(int i) {
  if (eng::AudioSource* s = source(i)) s->stop();
}

void sound_controller::stopallsounds(int i) {
  if (eng::AudioSource* s = source(i)) s->mute = true;
}

void sound_controller::playallsounds(int i) {
  if (eng::AudioSource* s = source(i)) s->mute = false;
}

void sound_controller::playallmusic() {
  if (eng::AudioSource* music = musicSource()) music->volume = 1;
}

// Silences the music by volume and does not stop it, so playallmusic need not start it again.
void sound_controller::stopallmusic() {
  if (eng::AudioSource* music = musicSource()) music->volume = 0;
}

void sound_controller::letButtonSoundThrough() {
  if (eng::AudioSource* click = sourceAt(kButtonSound)) {
    click->ignoreListenerPause = true;
    click->ignoreListenerVolume = true;
  }
}

void sound_controller::moveKnob(eng::UIImage* knob, bool on) {
  if (knob == nullptr) return;
  // Unscaled, since popups set the time scale to 0 and a knob on game time would stand still
  // there.
  engine().tweens().localMoveX(knob->transform(), on ? kKnobOn : kKnobOff, kKnobSeconds).unscaled();
}

void sound_controller::showRow(const Row& row, bool on) {
  moveKnob(row.knob, on);
  if (row.bar != nullptr) row.bar->sprite = on ? Green_bar : Red_bar;
  scene_refs::show(row.offLabel, on);
  scene_refs::show(row.onLabel, !on);
}

void sound_controller::onFrame() {
  eng::SettingsStore& settings = *engine().services().settings;

  // A value other than "on" or "off" leaves the music row and volume as they are.
  const std::string music = settings.getString(kMusicKey);
  if (music == "on" || music == "off") {
    showRow(musicRow(), music == "on");
    if (music == "on") {
      playallmusic();
    } else {
      stopallmusic();
    }
  }

  const std::string sound = settings.getString(kSoundKey);
  if (sound == "on") {
    showRow(soundRow(), true);
    engine().listener().volume = 1;
    if (eng::AudioSource* click = sourceAt(kButtonSound)) {
      click->ignoreListenerVolume = true;
      click->volume = 1;
      click->ignoreListenerPause = true;
    }
    // Effects are muted through the listener; exempting the music leaves its loudness to the music
    // setting.
    if (eng::AudioSource* musicSrc = musicSource()) {
      musicSrc->ignoreListenerPause = true;
      musicSrc->ignoreListenerVolume = true;
    }
  } else if (sound == "off") {
    // Reached on each frame while sound is off, so a routine may still be waiting when sound is
    // turned on. It then sets the volume to 0 once more, and the next onFrame puts it back to 1.
    startMuteDelay();
  }

  showRow(vibrationRow(), settings.getInt(kVibrationKey) == 1);
}

void sound_controller::startMuteDelay() {
  showRow(soundRow(), false);
  // Game time: while a popup has stopped the clock the effects stay audible (playsound already
  // refuses new ones) and fall silent once play resumes.
  startRoutine(kMuteDelaySeconds, [this] { engine().listener().volume = 0; });
}

void sound_controller::musicclick() {
  eng::SettingsStore& settings = *engine().services().settings;
  // With mus at 1 a press stores "off" and sets mus to 2; the next press does the reverse. The
  // click depends on the sound setting, not on the music setting.
  if (mus == 1) {
    settings.setString(kMusicKey, "off");
    playsound(kButtonSound);
    letButtonSoundThrough();
    showRow(musicRow(), false);
    mus = 2;
  } else if (mus == 2) {
    playsound(kButtonSound);
    letButtonSoundThrough();
    settings.setString(kMusicKey, "on");
    showRow(musicRow(), true);
    mus = 1;
  }
}

// Plays no click and leaves the listener alone: onFrame raises its volume to 1 when it next reads
// "on", and lowers it kMuteDelaySeconds after reading "off".
void sound_controller::soundclick() {
  eng::SettingsStore& settings = *engine().services().settings;
  if (son == 1) {
    settings.setString(kSoundKey, "off");
    showRow(soundRow(), false);
    son = 2;
  } else if (son == 2) {
    settings.setString(kSoundKey, "on");
    showRow(soundRow(), true);
    son = 1;
  }
}

void sound_controller::vibrationclick() {
  eng::SettingsStore& settings = *engine().services().settings;
  if (vib != 1 && vib != 2) return;
  // With vib at 2 the press stores 1 and vib becomes 1; the next press stores 0 and vib returns to
  // 2.
  const bool turnOn = vib == 2;
  settings.setInt(kVibrationKey, turnOn ? 1 : 0);
  playsound(kButtonSound);
  letButtonSoundThrough();
  showRow(vibrationRow(), turnOn);
  vib = turnOn ? 1 : 2;
}
