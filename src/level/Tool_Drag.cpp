/*
 * Moves a held tool with the pointer and tweens it home on release; `dragging` links the calls, as
 * follow() does nothing until grab() has set it.
 */
#include "level/Tool_Drag.h"

void Tool_Drag::grab() {
  dragging = true;
}

void Tool_Drag::grab(Sound grabSound) {
  grab();
  playSound(grabSound);
}

void Tool_Drag::follow() {
  if (!dragging) return;
  const eng::Camera* camera = engine().mainCamera();
  if (camera == nullptr) return;  // without a camera no press reaches the tool either
  const eng::Vec2 pointer = engine().input().pointerPosition();
  const eng::Vec3 world = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
  transform().setPosition({world.x, world.y, 0});
}

void Tool_Drag::release(float returnSeconds) {
  // Cleared so that later follow() calls do not pull against the tween.
  dragging = false;
  engine()
      .tweens()
      .move(transform(), {Initial.x, Initial.y, 0}, returnSeconds)
      .ease(eng::Ease::Linear);
}
