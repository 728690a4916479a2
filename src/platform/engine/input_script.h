#pragma once
// Scripted input for tests and the autoplay: queue raw events at screen points, then step the
// real frame loop. Nothing here calls game handlers; everything goes through Input like a finger.

#include "platform/engine/engine.h"

namespace eng {

class InputScript {
 public:
  explicit InputScript(Engine& engine) : engine_(engine) {}

  void touchDown(int finger, Vec2 screen);
  void touchMove(int finger, Vec2 screen);
  void touchUp(int finger, Vec2 screen);
  void mouseDown(Vec2 screen);
  void mouseMove(Vec2 screen);
  void mouseUp(Vec2 screen);
  void key(Key key);

  // Steps `frames` frames of dt seconds.
  void steps(int frames, float dt = 1.0f / 60.0f);
  // A finger tap: down, one frame, up, one frame.
  void tap(Vec2 screen, int finger = 0);
  // A finger drag from a to b over `frames` frames (down at a, moves, up at b), one frame each.
  void drag(Vec2 a, Vec2 b, int frames, int finger = 0);

  // Where an object is on screen: the centre of its UI rectangle, else the middle of its 2D
  // collider (a circle's centre, an outline's vertex average), else its world position, seen by
  // the main camera. Returns false when it cannot be placed (no camera, inactive).
  bool screenPointOf(const GameObject& object, Vec2& out) const;
  Vec2 worldToScreen(Vec3 world) const;

 private:
  Engine& engine_;
};

}  // namespace eng
