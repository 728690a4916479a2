/*
 * Connects engine events to the inherited brush motion while the stage is Painting. gateOpen
 * guards grabbing, releasing, following and the brushing sound, so setting target_lock or leaving
 * the stage stops them all at once. This code only reads target_lock after clearing it at the
 * start; the lock is set from outside.
 */
#include "level/PaintBrushl_Working1.h"

#include "level/State_Control.h"
#include "shell/game_state.h"
#include "shell/sounds.h"

PaintBrushl_Working1* PaintBrushl_Working1::instance = nullptr;

namespace {

const eng::StaticReset resetStatics([] { PaintBrushl_Working1::instance = nullptr; });

constexpr eng::Vec2 kRest{-3.58f, 1.5f};
constexpr float kReturnSeconds = 0.5f;
constexpr const char* kColourArea = "Color_collider";

}  // namespace

void PaintBrushl_Working1::onCreate() {
  instance = this;
}

void PaintBrushl_Working1::onDestroy() {
  if (instance == this) instance = nullptr;
}

void PaintBrushl_Working1::onStart() {
  target_lock = false;
  one_time = false;
  Initial = kRest;
}

// The stage is read afresh on each call, so the brush responds as soon as Painting begins.
bool PaintBrushl_Working1::gateOpen() const {
  return !game_state::Gameplay_Pause && !target_lock &&
         State_Control::States == State_Control::Painting;
}

void PaintBrushl_Working1::onFrame() {
  CheckMoving();  // also while paused, locked or in another stage
  if (!gateOpen()) return;
  follow();
  brushingSound();
}

void PaintBrushl_Working1::onPointerDown() {
  if (gateOpen()) grab(Sound::Grab);
}

void PaintBrushl_Working1::onPointerUp() {
  if (gateOpen()) release(kReturnSeconds);
}

void PaintBrushl_Working1::onTriggerEnter(eng::GameObject& other) {
  // Contact is tracked behind the pause check alone, so it stays current while the brush is locked
  // or another stage runs.
  if (!game_state::Gameplay_Pause && other.name() == kColourArea) touchNail();
}

void PaintBrushl_Working1::onTriggerExit(eng::GameObject& other) {
  if (!game_state::Gameplay_Pause && other.name() == kColourArea) leaveNail();
}
