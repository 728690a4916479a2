/*
 * Plays gestures and waits as touch events for finger 0 plus whole engine frames. A name is
 * resolved to an object, the object to a screen point, and the event goes out through input_
 * before step() runs the frame that meets it. held_ carries the finger's last screen point from
 * one gesture to the next, so a press has to come before a drag or a lift. Failed lookups end in
 * miss(), which reports the sentence and supplies the false that the caller returns.
 */
#include "platform/engine/scripted_player.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The middle of what a touch meets on a world object: its collider's centre (an outline's vertex
// average), else its position.
Vec3 touchCentre(const GameObject& object) {
  const auto* c = object.getComponent<Collider2D>();
  if (c == nullptr) return object.transform().position();
  if (c->isCircle()) return Vec3{c->worldCenter()};
  const std::vector<Vec2> outline = c->worldPolygon();
  // An outline without points has no average (the division below would be by zero), so the
  // collider's own centre stands in.
  if (outline.empty()) return Vec3{c->worldCenter()};
  Vec2 sum{};
  for (Vec2 p : outline) sum = sum + p;
  return Vec3{sum * (1.0f / static_cast<float>(outline.size()))};
}

}  // namespace

GameObject* ScriptedPlayer::object(const std::string& name) const {
  GameObject* found = nullptr;
  for (GameObject* o : engine_.objects()) {
    // No early exit: the last match wins, which is the newest object only while engine_.objects()
    // lists older ones first.
    if (o->name() == name) found = o;
  }
  return found;
}

GameObject* ScriptedPlayer::shownObject(const std::string& name) const {
  GameObject* found = nullptr;
  for (GameObject* o : engine_.objects()) {
    if (o->name() == name && o->activeInHierarchy()) found = o;
  }
  return found;
}

GameObject* ScriptedPlayer::touchTarget(const std::string& name) const {
  GameObject* touchable = nullptr;
  for (GameObject* o : engine_.objects()) {
    if (o->name() != name || !o->activeInHierarchy()) continue;
    // Several shown objects may share the name; one that can take a touch wins over a plain one,
    // even if the plain one comes later in the list.
    if (o->getComponent<UIElement>() != nullptr || o->getComponent<Collider2D>() != nullptr)
      touchable = o;
  }
  return touchable != nullptr ? touchable : shownObject(name);
}

bool ScriptedPlayer::screenPointOf(const GameObject& object, Vec2& out) const {
  if (!input_.screenPointOf(object, out)) return false;
  return out.x >= 0 && out.y >= 0 && out.x <= static_cast<float>(engine_.screenWidth()) &&
         out.y <= static_cast<float>(engine_.screenHeight());
}

bool ScriptedPlayer::miss(const std::string& why) const {
  if (onMiss_) onMiss_(why);
  return false;
}

void ScriptedPlayer::step(float dt) {
  if (beforeFrame_) beforeFrame_();
  engine_.step(dt);
}

void ScriptedPlayer::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) step(dt);
}

int ScriptedPlayer::framesFor(float s) {
  // Written as a negated test so that NaN also gives 0 frames instead of reaching the cast to int.
  if (!(s > 0)) return 0;
  // The allowance keeps a float that means a whole number of frames (0.55 s) from one more.
  return static_cast<int>(std::ceil(static_cast<double>(s) / kFrame - 1e-4));
}

void ScriptedPlayer::seconds(float s) {
  frames(framesFor(s));
}

bool ScriptedPlayer::waitFor(const std::function<bool()>& done, float timeoutSeconds) {
  const int limit = framesFor(timeoutSeconds);
  // The condition is tested before each frame and once more after the last, so one that holds
  // already costs no frame and one that the final frame brings about still counts.
  for (int i = 0; i < limit && !done(); ++i) {
    if (engine_.quitRequested()) return false;
    step(kFrame);
  }
  return done();
}

bool ScriptedPlayer::waitForScene(int scene, float timeoutSeconds) {
  return waitFor([this, scene] { return engine_.currentScene() == scene; }, timeoutSeconds);
}

bool ScriptedPlayer::waitForShown(const std::string& name, float timeoutSeconds) {
  return waitFor([this, &name] { return shown(name); }, timeoutSeconds);
}

bool ScriptedPlayer::tap(const std::string& name) {
  const GameObject* o = touchTarget(name);
  return o != nullptr ? tap(*o) : miss("no shown object " + name);
}

bool ScriptedPlayer::tap(const GameObject& object) {
  if (!press(object)) return false;
  // press() has already stepped a frame, so the down and the up fall in separate frames.
  lift();
  return true;
}

bool ScriptedPlayer::press(const std::string& name) {
  const GameObject* o = touchTarget(name);
  return o != nullptr ? press(*o) : miss("no shown object " + name);
}

bool ScriptedPlayer::press(const GameObject& object) {
  Vec2 at;
  if (!screenPointOf(object, at)) return miss(object.name() + " is not on screen");
  // Set only once the point is known to be on screen; a miss leaves the finger's position as it
  // was.
  held_ = at;
  input_.touchDown(0, held_);
  step(kFrame);
  return true;
}

void ScriptedPlayer::moveTo(Vec3 world) {
  held_ = worldToScreen(world);
  input_.touchMove(0, held_);
  step(kFrame);
}

void ScriptedPlayer::dragTo(Vec3 world, float step, const std::function<bool()>& stop) {
  const Camera* camera = engine_.mainCamera();
  if (camera == nullptr) return;
  const Vec2 start = held_;
  // The end is mapped to the screen once, so a camera that moves during the slide is not followed;
  // glide() maps its point anew every frame.
  const Vec2 end = worldToScreen(world);
  const Vec3 from = camera->screenToWorldPoint({start.x, start.y, 0});
  const float dx = world.x - from.x, dy = world.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // The frame count comes from the world distance: 1 unit at 0.15 a frame is 6.67, so 7 frames. A
  // step of 0 or less makes one jump, and a zero distance still takes one frame.
  const int n = step > 0 ? std::max(1, static_cast<int>(std::ceil(length / step))) : 1;
  for (int i = 1; i <= n; ++i) {
    // Stopping leaves the finger down where it is; lifting it is still up to the caller.
    if (stop && stop()) return;
    // Taken from i rather than summed up, so rounding does not build up and the last frame has t =
    // 1.
    const float t = static_cast<float>(i) / static_cast<float>(n);
    held_ = start + (end - start) * t;
    input_.touchMove(0, held_);
    // The parameter named step hides the method, hence this->.
    this->step(kFrame);
  }
}

void ScriptedPlayer::glide(Vec3 from, Vec3 to, int frames) {
  for (int i = 1; i <= frames; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / frames));
}

bool ScriptedPlayer::dragTo(const GameObject& object, float step) {
  if (!object.activeInHierarchy()) return miss(object.name() + " is not shown");
  dragTo(touchCentre(object), step);
  return true;
}

bool ScriptedPlayer::dragToObject(const std::string& name, float step) {
  const GameObject* o = shownObject(name);
  return o != nullptr ? dragTo(*o, step) : miss("no shown object " + name);
}

void ScriptedPlayer::lift() {
  input_.touchUp(0, held_);
  step(kFrame);
}

void ScriptedPlayer::pressKey(Key key) {
  input_.key(key);
  step(kFrame);
}

}  // namespace eng
