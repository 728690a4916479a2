#pragma once
// A game run for the shell's tests: an engine on the null backend with a real settings file in a
// private temporary folder, so a "second launch" is a new engine on the same file, and the
// scripted player on it. Sound players get a table of sources with short silent clips.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"
#include "platform/services/service_test_support.h"
#include "shell/sound_controller.h"
#include "support/test_player.h"

namespace shell_test {

constexpr float kFrame = eng::ScriptedPlayer::kFrame;
constexpr int kSoundCount = 13;

class Game {
 public:
  explicit Game(int screenWidth = 1080, int screenHeight = 1920) {
    launch(screenWidth, screenHeight);
  }

  // A new run of the program on the same settings file (statics stay, as in a real process only
  // a test resets them).
  void launch(int screenWidth = 1080, int screenHeight = 1920) {
    player_.reset();
    engine_.reset();
    auto backend = std::make_unique<eng::NullBackend>(screenWidth, screenHeight);
    engine_ = std::make_unique<eng::Engine>(
        std::move(backend),
        eng::makeHeadlessServices(std::make_unique<eng::FileSettingsStorage>(settingsFile())));
    player_ = std::make_unique<eng::ScriptedPlayer>(*engine_);
    test_support::failTestsOnMisses(*player_);
  }

  eng::Engine& engine() { return *engine_; }
  eng::ScriptedPlayer& player() { return *player_; }
  eng::SettingsStore& settings() { return *engine_->services().settings; }
  eng::RecordingAdvertising& ads() {
    return static_cast<eng::RecordingAdvertising&>(*engine_->services().ads);
  }
  eng::HeadlessDevice& device() {
    return static_cast<eng::HeadlessDevice&>(*engine_->services().device);
  }
  std::filesystem::path settingsFile() const { return dir_ / "settings.txt"; }

 private:
  eng::testing::TempDir dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::ScriptedPlayer> player_;
};

// A sound source with a silent clip of `seconds`.
inline eng::AudioSource& addSource(eng::Engine& e, const std::string& name, float seconds = 1.0f) {
  auto& source = e.createObject(name).addComponent<eng::AudioSource>();
  auto clip = std::make_shared<eng::AudioClip>();
  clip->sampleRate = 1000;
  clip->samples.assign(static_cast<std::size_t>(seconds * 1000), 0);
  source.clip = clip;
  return source;
}

// One settings row of the panel.
struct Row {
  eng::UIImage* knob = nullptr;
  eng::UIImage* bar = nullptr;
  eng::GameObject* offLabel = nullptr;
  eng::GameObject* onLabel = nullptr;
};

// A sound player with a full sound table and its three settings rows under a canvas.
struct SoundPlayer {
  sound_controller* player = nullptr;
  std::vector<eng::AudioSource*> sounds;
  Row music, sound, vibration;
  eng::Sprite red, green;
};

inline eng::Sprite namedSprite(const std::string& name) {
  eng::Sprite s;
  s.name = name;
  return s;
}

inline Row addRow(eng::Engine& e, eng::GameObject& canvas, const std::string& name) {
  Row row;
  row.bar = &e.createObject(name + "_bar", &canvas).addComponent<eng::UIImage>();
  row.knob = &e.createObject(name + "_knob", &canvas).addComponent<eng::UIImage>();
  row.offLabel = &e.createObject(name + "off_txt", &canvas);
  row.offLabel->addComponent<eng::UIText>();
  row.onLabel = &e.createObject(name + "On_txt", &canvas);
  row.onLabel->addComponent<eng::UIText>();
  return row;
}

inline SoundPlayer addSoundPlayer(eng::Engine& e) {
  SoundPlayer s;
  auto& canvas = e.createObject("Canvas");
  canvas.addComponent<eng::UICanvas>();
  s.player = &e.createObject("sound_controller").addComponent<sound_controller>();
  s.sounds.push_back(nullptr);  // sound 0 is never requested
  for (int i = 1; i < kSoundCount; ++i) {
    s.sounds.push_back(i == 5 ? nullptr : &addSource(e, "sound" + std::to_string(i)));
  }
  for (eng::AudioSource* source : s.sounds) s.player->sounds.emplace_back(source);
  s.music = addRow(e, canvas, "music");
  s.sound = addRow(e, canvas, "sound");
  s.vibration = addRow(e, canvas, "vibration");
  s.red = namedSprite("Red_bar");
  s.green = namedSprite("Green_bar");
  sound_controller& p = *s.player;
  p.Red_bar = s.red;
  p.Green_bar = s.green;
  p.musicssp = s.music.knob;
  p.musicbar = s.music.bar;
  p.musicoff_txt = s.music.offLabel;
  p.musicOn_txt = s.music.onLabel;
  p.soundsp = s.sound.knob;
  p.soundbar = s.sound.bar;
  p.soundoff_txt = s.sound.offLabel;
  p.soundOn_txt = s.sound.onLabel;
  p.vibrationsp = s.vibration.knob;
  p.vibrationbar = s.vibration.bar;
  p.vibrationoff_txt = s.vibration.offLabel;
  p.vibrationOn_txt = s.vibration.onLabel;
  return s;
}

}  // namespace shell_test
