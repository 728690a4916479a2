/*
 * Connects the engine's pointer, trigger and frame events to the inherited brush motion for a
 * design brush. Presses and contacts go through grab, release, touchNail and leaveNail, and each
 * unpaused frame calls follow before brushingSound. Brushes share one static instance, which the
 * latest one created or enabled holds.
 */
#include "level/Brush_Dragging.h"

#include "level/level_messages.h"
#include "shell/game_state.h"

Brush_Dragging* Brush_Dragging::instance = nullptr;

namespace {

const eng::StaticReset resetStatics([] { Brush_Dragging::instance = nullptr; });

constexpr eng::Vec2 kRest{3.86f, 1.14f};
constexpr float kReturnSeconds = 0.2f;
constexpr const char* kDesignArea = "Nails_colliders";

}  // namespace

void Brush_Dragging::onCreate() {
  instance = this;
}

void Brush_Dragging::onEnable() {
  // Claimed again here because a brush that is hidden and shown again is not created a second
  // time.
  instance = this;
}

void Brush_Dragging::onDestroy() {
  // Another brush may have claimed the pointer since, and its claim must survive.
  if (instance == this) instance = nullptr;
}

void Brush_Dragging::onStart() {
  one_time = false;
  Initial = kRest;
}

void Brush_Dragging::onFrame() {
  CheckMoving();  // also while paused
  if (game_state::Gameplay_Pause) return;
  follow();
  brushingSound();
}

void Brush_Dragging::onPointerDown() {
  if (!game_state::Gameplay_Pause) grab();
}

void Brush_Dragging::onPointerUp() {
  if (!game_state::Gameplay_Pause) release(kReturnSeconds);
}

void Brush_Dragging::onTriggerEnter(eng::GameObject& other) {
  if (game_state::Gameplay_Pause || other.name() != kDesignArea) return;
  touchNail();
  eng::Log::info(msg::BrushEntersNail, gameObject().name());
}

void Brush_Dragging::onTriggerExit(eng::GameObject& other) {
  if (game_state::Gameplay_Pause || other.name() != kDesignArea) return;
  eng::Log::info(msg::BrushLeavesNail, gameObject().name());
  leaveNail();
}
