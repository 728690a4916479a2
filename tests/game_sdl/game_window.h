#pragma once
// The real scenes in an off-screen desktop window (SDL_VIDEODRIVER=offscreen, the real GLES
// renderer): a phone-shaped window, settings in a real file in a private folder (a restart is a
// new engine on the same file), the headless advertising and device doubles, the scripted player
// touching named objects, and screenshots of what the window shows.
//
// Screenshots go to $SALON_SCREENSHOT_DIR when it is set (the README's pictures are made so),
// otherwise into the test's private folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"
#include "platform/services/service_test_support.h"
#include "support/scene_numbers.h"

namespace game_sdl_test {

constexpr float kFrame = eng::ScriptedPlayer::kFrame;
// A 9:19.5 phone at half its pixel density.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1170;

class GameWindow : public ::testing::Test {
 protected:
  // The window's size; a fixture may choose another before SetUp (the binary's one window is
  // resized to it).
  int windowWidth = kWindowWidth;
  int windowHeight = kWindowHeight;

  void SetUp() override;
  void TearDown() override;

  // Starts (or restarts) the game at `scene` (the platform starts at 0) on the same settings file.
  void launch(int scene = 0);

  eng::Engine& engine() { return *engine_; }
  eng::ScriptedPlayer& player() { return *player_; }
  eng::SettingsStore& settings() { return *engine_->services().settings; }
  eng::RecordingGallery& gallery() {
    return static_cast<eng::RecordingGallery&>(*engine_->services().gallery);
  }
  eng::RecordingAdvertising& ads() {
    return static_cast<eng::RecordingAdvertising&>(*engine_->services().ads);
  }

  // Saves what the window shows as "<name>.png" and checks it is a picture, not an empty frame.
  void screenshot(const std::string& name);
  std::filesystem::path screenshotDir() const { return shots_; }

 private:
  eng::testing::TempDir dir_;
  std::filesystem::path shots_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::ScriptedPlayer> player_;
};

}  // namespace game_sdl_test
