/*
 * Turns object names into screen points and feeds touches and keys at those points to the engine,
 * stepping it frame by frame. Name lookups go through find, and screenOf turns the result into a
 * point for tap and press. A drag is press, then dragTo or dragToObject, then lift; the three
 * share held_, the finger's last screen position, so they must run in that order.
 */
#include "scenes/autoplay_player.h"

#include <algorithm>
#include <cmath>

#include "platform/render/png_codec.h"

namespace content {

namespace {

// The middle of a collider's outline (its centre for a circle), in world units.
eng::Vec2 colliderCentre(const eng::Collider2D& c) {
  if (c.isCircle()) return c.worldCenter();
  const std::vector<eng::Vec2> outline = c.worldPolygon();
  eng::Vec2 sum{0, 0};
  for (const eng::Vec2& p : outline) sum = sum + p;
  // The mean of the corners: (0,0), (2,0), (2,2), (0,2) sum to (4,4) and give (1,1). An empty
  // outline would divide by zero, so it falls back to the collider's own centre.
  return outline.empty() ? c.worldCenter() : sum * (1.0f / static_cast<float>(outline.size()));
}

}  // namespace

eng::GameObject* AutoplayPlayer::find(const std::string& name) const {
  eng::GameObject* found = nullptr;
  for (eng::GameObject* o : engine_.objects()) {
    // No early exit: a later match replaces an earlier one, so the last in the engine's list wins.
    if (o->name() == name && o->activeInHierarchy()) found = o;
  }
  return found;
}

bool AutoplayPlayer::screenOf(const std::string& name, eng::Vec2& out) const {
  const eng::GameObject* o = find(name);
  if (o == nullptr) return false;
  const eng::Camera* camera = engine_.mainCamera();
  const auto* collider = o->getComponent<eng::Collider2D>();
  if (o->getComponent<eng::UIElement>() == nullptr && collider != nullptr && camera != nullptr) {
    const eng::Vec2 c = colliderCentre(*collider);
    out = input_.worldToScreen({c.x, c.y, 0});
  } else if (!input_.screenPointOf(*o, out)) {
    return false;
  }
  return out.x >= 0 && out.y >= 0 && out.x <= static_cast<float>(engine_.screenWidth()) &&
         out.y <= static_cast<float>(engine_.screenHeight());
}

void AutoplayPlayer::frames(int n) {
  for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.step(kFrame);
}

bool AutoplayPlayer::waitFor(const std::function<bool()>& done, float limitSeconds) {
  // Rounds to whole frames: 0.5 s gives 30.
  const int limit = static_cast<int>(limitSeconds / kFrame + 0.5f);
  for (int i = 0; i < limit && !done(); ++i) {
    if (engine_.quitRequested()) return false;
    engine_.step(kFrame);
  }
  // Asked again after the last step, so a condition met on the final frame still counts.
  return done();
}

bool AutoplayPlayer::waitForScene(int scene, float limitSeconds) {
  return waitFor([this, scene] { return engine_.currentScene() == scene; }, limitSeconds);
}

bool AutoplayPlayer::waitForShown(const std::string& name, float limitSeconds) {
  return waitFor([this, &name] { return shown(name); }, limitSeconds);
}

bool AutoplayPlayer::tap(const std::string& name) {
  eng::Vec2 at;
  if (!screenOf(name, at)) return false;
  // Steps no frame, unlike press and lift; the caller runs the frames that follow.
  input_.tap(at);
  return true;
}

void AutoplayPlayer::pressKey(eng::Key key) {
  input_.key(key);
  frames(1);
}

bool AutoplayPlayer::press(const std::string& name) {
  if (!screenOf(name, held_)) return false;
  input_.touchDown(0, held_);
  frames(1);
  return true;
}

void AutoplayPlayer::dragTo(eng::Vec3 world, float step, const std::function<bool()>& stop) {
  const eng::Camera* camera = engine_.mainCamera();
  if (camera == nullptr) return;
  const eng::Vec2 start = held_;
  const eng::Vec2 end = input_.worldToScreen(world);
  const eng::Vec3 from = camera->screenToWorldPoint({start.x, start.y, 0});
  const float dx = world.x - from.x, dy = world.y - from.y;
  // The length is measured in world units, though the finger moves in screen space: 1 unit at 0.15
  // a step gives 7 moves. A zero distance still sends one.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) / step)));
  for (int i = 1; i <= steps; ++i) {
    if (stop && stop()) return;
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    // Updated with each move, so after an early stop lift releases where the finger really is.
    held_ = start + (end - start) * t;
    input_.touchMove(0, held_);
    frames(1);
  }
}

bool AutoplayPlayer::dragToObject(const std::string& name, float step) {
  const eng::GameObject* o = find(name);
  if (o == nullptr) return false;
  const auto* collider = o->getComponent<eng::Collider2D>();
  const eng::Vec2 at = collider != nullptr
                           ? colliderCentre(*collider)
                           : eng::Vec2{o->transform().position().x, o->transform().position().y};
  dragTo({at.x, at.y, 0}, step);
  return true;
}

void AutoplayPlayer::lift() {
  input_.touchUp(0, held_);
  frames(1);
}

bool AutoplayPlayer::screenshot(const std::filesystem::path& file) {
  std::error_code ec;
  // The error code keeps this from throwing; a missing folder then shows as a failed write.
  std::filesystem::create_directories(file.parent_path(), ec);
  return eng::writePngFile(engine_.captureScreen(), file);
}

}  // namespace content
