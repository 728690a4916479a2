#include "scenes/touch_target_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "level/tool_drag.h"
#include "scenes/landscape_layout.h"
#include "shell/play_shape.h"

namespace touch_test {

namespace {

// The safe area as a share of the screen, as phones of these shapes report it.
constexpr float kTopInset = 0.055f;
constexpr float kBottomInset = 0.04f;
constexpr float kSideInset = 0.025f;
// A fingertip's touch, in dp; the native game counts one window pixel as one dp, the browser one
// CSS pixel (the shapes of the tables are sizes in dp).
constexpr float kMinTargetDp = 48;
constexpr float kRounding = 0.01f;  // 72 units at 2/3 dp a unit are 48 dp, give or take a float
// The one kind of window whose targets are not held to 48 dp (docs/layout.md, "Phones turned to
// landscape"): a phone turned to landscape that is too short for the landscape layout (16:9 to
// 18.5:9) keeps the portrait play area, narrower than the narrowest phone, and its targets are
// held to 9 % of that area's width. Any other play area narrower than 360 dp is a fault: a scene
// that left its canvas in the portrait strip of a window it should cover.
constexpr float kNarrowestPortraitDp = 360;
constexpr float kProportionalTarget = 0.09f;

float leastTarget(const eng::Rect& area, int width, int height) {
  const bool shortTurnedPhone =
      static_cast<float>(width) < content::kLandscapeLeastAspect * static_cast<float>(height);
  return area.w < kNarrowestPortraitDp && shortTurnedPhone ? kProportionalTarget * area.w
                                                           : kMinTargetDp - kRounding;
}

// The narrowest extent of a convex outline: the least, over its edges, of the farthest corner
// from that edge's line.
float narrowestWidth(const std::vector<eng::Vec2>& p) {
  float least = INFINITY;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const eng::Vec2 a = p[i], b = p[(i + 1) % p.size()];
    const float ex = b.x - a.x, ey = b.y - a.y;
    const float len = std::sqrt(ex * ex + ey * ey);
    if (len == 0) continue;
    float farthest = 0;
    for (const eng::Vec2& q : p)
      farthest = std::max(farthest, std::fabs(ex * (q.y - a.y) - ey * (q.x - a.x)) / len);
    least = std::min(least, farthest);
  }
  return least;
}

}  // namespace

std::vector<Target> buttonTargets(eng::Engine& engine) {
  std::vector<Target> out;
  for (eng::UIButton* b : engine.findComponents<eng::UIButton>()) {
    const eng::UIElement* element = b->element();
    if (element == nullptr) continue;
    const eng::Rect r = element->screenRect();
    const eng::UICanvas* canvas = element->canvas();
    out.push_back({b->gameObject().name(),
                   {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}},
                   canvas != nullptr ? canvasArea(*canvas) : eng::Rect{}});
  }
  return out;
}

std::vector<eng::Vec2> onScreen(const eng::Camera& camera, const eng::Collider2D& collider,
                                eng::Vec2 shift) {
  std::vector<eng::Vec2> out;
  for (const eng::Vec2& w : collider.worldPolygon()) {
    const eng::Vec3 s = camera.worldToScreenPoint({w.x + shift.x, w.y + shift.y, 0});
    out.push_back({s.x, s.y});
  }
  return out;
}

std::vector<eng::Vec2> atRest(const eng::Camera& camera, const ToolDrag& tool) {
  const eng::Vec3 at = tool.transform().position();
  const eng::Vec2 shift{tool.Initial.x - at.x, tool.Initial.y - at.y};
  return onScreen(camera, *tool.gameObject().getComponent<eng::Collider2D>(), shift);
}

eng::Rect playArea(int width, int height) {
  return eng::Engine::playAreaOf(width, height, play_shape::kNarrowest, play_shape::kWidest);
}

eng::Rect safeArea(int width, int height) {
  return safeAreaOf(playArea(width, height));
}

eng::Rect canvasArea(const eng::UICanvas& canvas) {
  const float s = canvas.scaleFactor();
  const eng::Rect r = canvas.canvasRect();
  const eng::Vec2 o = canvas.origin();
  return {o.x, o.y, r.w * s, r.h * s};
}

eng::Rect worldArea(eng::Engine& engine) {
  eng::Rect best = engine.playArea();
  for (eng::UICanvas* c : engine.findComponents<eng::UICanvas>()) {
    const eng::Rect a = canvasArea(*c);
    if (c->isActiveAndEnabled() && a.w * a.h > best.w * best.h) best = a;
  }
  return best;
}

eng::Rect safeAreaOf(const eng::Rect& a) {
  return {a.x + a.w * kSideInset, a.y + a.h * kBottomInset, a.w * (1 - 2 * kSideInset),
          a.h * (1 - kTopInset - kBottomInset)};
}

void expectFingerSizedAndSafe(const std::vector<Target>& targets, int width, int height,
                              const std::string& where) {
  for (const Target& t : targets) {
    const eng::Rect area = t.area.w > 0 ? t.area : playArea(width, height);
    const eng::Rect safe = safeAreaOf(area);
    const std::string what = where + " " + t.name;
    EXPECT_GE(narrowestWidth(t.outline), leastTarget(area, width, height))
        << what << " is smaller than a fingertip";
    for (const eng::Vec2& p : t.outline)
      EXPECT_TRUE(safe.contains(p)) << what << " reaches (" << p.x << ", " << p.y << ")";
  }
}

}  // namespace touch_test
