/*
 * Keeps a held tool under the pointer and sends it back to `Initial` afterwards; grab() must come
 * first, since follow() returns while `dragging` is false.
 */
#include "level/tool_drag.h"

void ToolDrag::grab() {
  dragging = true;
}

void ToolDrag::grab(Sound grabSound) {
  grab();
  playSound(grabSound);
}

void ToolDrag::follow() {
  if (!dragging) return;
  const eng::Camera* camera = engine().mainCamera();
  if (camera == nullptr) return;  // without a camera no press reaches the tool either
  const eng::Vec2 pointer = engine().input().pointerPosition();
  const eng::Vec3 world = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
  // The converted depth is dropped, so the tool stays in the plane z 0.
  transform().setPosition({world.x, world.y, 0});
}

void ToolDrag::release(float returnSeconds) {
  dragging = false;
  engine()
      .tweens()
      .move(transform(), {Initial.x, Initial.y, 0}, returnSeconds)
      .ease(eng::Ease::Linear);
}
