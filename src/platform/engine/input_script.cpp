/*
 * Plays scripted fingers, mouse and keys by queuing raw events in the engine's Input, where they
 * wait until a step polls them. tap() and drag() alternate queuing with stepping, while the last
 * two methods find the screen points to aim at.
 */
#include "platform/engine/input_script.h"

namespace eng {

using T = RawInputEvent::Type;

void InputScript::touchDown(int finger, Vec2 p) {
  engine_.input().push({T::FingerDown, finger, p, Key::Back});
}
void InputScript::touchMove(int finger, Vec2 p) {
  engine_.input().push({T::FingerMove, finger, p, Key::Back});
}
void InputScript::touchUp(int finger, Vec2 p) {
  engine_.input().push({T::FingerUp, finger, p, Key::Back});
}
void InputScript::mouseDown(Vec2 p) {
  engine_.input().push({T::MouseDown, 0, p, Key::Back});
}
void InputScript::mouseMove(Vec2 p) {
  engine_.input().push({T::MouseMove, 0, p, Key::Back});
}
void InputScript::mouseUp(Vec2 p) {
  engine_.input().push({T::MouseUp, 0, p, Key::Back});
}
void InputScript::key(Key k) {
  engine_.input().push({T::KeyDown, 0, {}, k});
}

void InputScript::steps(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine_.step(dt);
}

void InputScript::tap(Vec2 screen, int finger) {
  touchDown(finger, screen);
  // A frame between down and up lets the handlers see the press before its release.
  steps(1);
  touchUp(finger, screen);
  steps(1);
}

void InputScript::drag(Vec2 a, Vec2 b, int frames, int finger) {
  if (frames < 1) frames = 1;
  touchDown(finger, a);
  steps(1);
  for (int i = 1; i <= frames; ++i) {
    // Runs from 1 / frames to 1, so the last move lands on b: from x 0 to 100 in 4 frames gives
    // 25, 50, 75, 100. With the down and up frames, that makes 6 steps.
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    touchMove(finger, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    steps(1);
  }
  touchUp(finger, b);
  steps(1);
}

Vec2 InputScript::worldToScreen(Vec3 world) const {
  Camera* cam = engine_.mainCamera();
  if (!cam) return {};
  return cam->worldToScreenPoint(world).xy();
}

bool InputScript::screenPointOf(const GameObject& object, Vec2& out) const {
  if (!object.activeInHierarchy()) return false;
  // UI comes first because its rectangle is already in screen pixels and needs no camera.
  if (auto* e = object.getComponent<UIElement>()) {
    Rect r = e->screenRect();
    out = {r.x + r.w / 2, r.y + r.h / 2};
    return true;
  }
  if (!engine_.mainCamera()) return false;
  Vec3 p = object.transform().position();
  if (auto* c = object.getComponent<Collider2D>()) {
    // The middle of what a finger can hit: a circle's centre, an outline's vertex average.
    if (c->isCircle()) {
      p = Vec3{c->worldCenter()};
    } else if (std::vector<Vec2> poly = c->worldPolygon(); !poly.empty()) {
      Vec2 sum{};
      for (Vec2 v : poly) sum = sum + v;
      p = Vec3{sum * (1.0f / static_cast<float>(poly.size()))};
    }
  }
  out = worldToScreen(p);
  return true;
}

}  // namespace eng
