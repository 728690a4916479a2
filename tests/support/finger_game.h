#pragma once
// The finger scene and the finished-finger scene as built for the game, on the null backend:
// every game scene registered, the headless services with a recording gallery, and the scripted
// player touching named objects through the real input path. A test enters the finger scene as
// a tap on the hand overview leaves it (the tapped finger's statics set), with the reference
// variant it asks for.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"
#include "platform/services/service_test_support.h"
#include "support/scene_numbers.h"

namespace finger_test {

constexpr float kFrame = eng::ScriptedPlayer::kFrame;
constexpr int kMiddleFinger = 3;

class FingerGame : public ::testing::Test {
 protected:
  void SetUp() override;

  // The phone's screen; a fixture may choose another before SetUp.
  int screenWidth = 1080;
  int screenHeight = 1920;

  eng::Engine& engine() { return *engine_; }
  eng::ScriptedPlayer& player() { return *player_; }
  const eng::ScriptedPlayer& player() const { return *player_; }
  eng::RecordingGallery& gallery() {
    return static_cast<eng::RecordingGallery&>(*engine_->services().gallery);
  }

  // Marks `finger` tapped on the hand overview (as its tap leaves the statics) and starts the
  // finger scene drawing reference `variant`; runs the first frame.
  void enterFingerScene(int variant, int finger = kMiddleFinger);
  // The variant the running finger scene drew, read from its reference card's picture.
  int shownVariant() const;

  // ---- the stages played as a player would
  void waitForTheIntro();
  // Slides the tool in with its icon (1 clipper, 2 polish brush, 3 glitter brush).
  void slideIn(int icon);
  void clipEveryPiece();
  // Picks up `brush` and sweeps its working point across the nail in rows until `done` holds
  // (or the sweep gives up); lifts at the end.
  template <class Done>
  void paintNail(const std::string& brush, Done done);
  // Sweeps the held brush across the nail in rows until `done` holds (checked every frame) or
  // the sweep gives up; the finger stays down.
  void sweepUntil(const std::function<bool()>& done);
  void placeStickers();
  // From the scene's first frame: the intro, the clipping stage played through, and the polish
  // brush slid in (the stage is Painting).
  void clipAndBringThePolish();
  // The three stages in order, up to the camera and leave buttons.
  void playTheStages();

 private:
  void sweepOnce(const std::function<bool()>& stop = nullptr);
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<eng::ScriptedPlayer> player_;
};

template <class Done>
void FingerGame::paintNail(const std::string& brush, Done done) {
  player_->press(brush);
  for (int pass = 0; pass < 6 && !done(); ++pass) sweepOnce();
  player_->lift();
}

}  // namespace finger_test
