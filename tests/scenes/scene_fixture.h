#pragma once
// The game's first five scenes on the null backend, as the player meets them: settings in a real
// file in a private folder (a "second launch" is a new engine on the same file), the headless
// services, and the scripted player touching named objects through the real input path.
// Scenes 5 and 6 are empty stand-ins, so a finger tap has somewhere to go.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"
#include "platform/services/service_test_support.h"
#include "scenes/first_scenes.h"

namespace scenes_test {

constexpr float kFrame = eng::ScriptedPlayer::kFrame;
// A 9:19.5 phone, the tallest shape the layout is made for.
constexpr int kTallWidth = 1080;
constexpr int kTallHeight = 2340;

class Game {
 public:
  explicit Game(int screenWidth = 1080, int screenHeight = 1920) {
    launch(screenWidth, screenHeight);
  }

  // A new run of the program on the same settings file; statics stay, as in one process.
  void launch(int screenWidth = 1080, int screenHeight = 1920);

  eng::Engine& engine() { return *engine_; }
  eng::ScriptedPlayer& player() { return *player_; }
  eng::SettingsStore& settings() { return *engine_->services().settings; }
  eng::RecordingAdvertising& ads() {
    return static_cast<eng::RecordingAdvertising&>(*engine_->services().ads);
  }

  // Starts a scene directly and runs its first frame.
  void start(int scene);

 private:
  eng::testing::TempDir dir_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::ScriptedPlayer> player_;
};

}  // namespace scenes_test
