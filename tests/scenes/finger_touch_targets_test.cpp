// Every button of the finger scene and the finished-finger scene (shown or hidden, popups
// included) and every world object the player picks up or taps there (the tool icons, and the
// tools and design brushes where they rest) is big enough for a finger (48 dp: 9 % of the
// screen's width) and inside the safe area of the phone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/OverAll_btn.h"
#include "level/Tool_Drag.h"
#include "scenes/finger_fixture.h"

namespace {

struct Screen {
  const char* name;
  int width, height;
};

// The safe area as a share of the screen, as phones of these shapes report it.
constexpr float kTopInset = 0.055f;
constexpr float kBottomInset = 0.04f;
constexpr float kSideInset = 0.025f;
constexpr float kMinTarget = 0.09f;  // of the screen width

struct Target {
  std::string name;
  std::vector<eng::Vec2> outline;  // screen pixels
};

float narrowestSide(const std::vector<eng::Vec2>& p) {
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

// A world collider's outline on screen, moved by `shift` (world units).
std::vector<eng::Vec2> onScreen(const eng::Camera& camera, const eng::Collider2D& c,
                                eng::Vec2 shift) {
  std::vector<eng::Vec2> out;
  for (const eng::Vec2& w : c.worldPolygon()) {
    const eng::Vec3 s = camera.worldToScreenPoint({w.x + shift.x, w.y + shift.y, 0});
    out.push_back({s.x, s.y});
  }
  return out;
}

std::vector<Target> targetsOf(eng::Engine& e) {
  std::vector<Target> out;
  for (eng::UIButton* b : e.findComponents<eng::UIButton>()) {
    const eng::UIElement* element = b->element();
    if (element == nullptr) continue;
    const eng::Rect r = element->screenRect();
    out.push_back({b->gameObject().name(),
                   {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}});
  }
  const eng::Camera& camera = *e.mainCamera();
  for (OverAll_btn* icon : e.findComponents<OverAll_btn>()) {
    // Measured at full size: the intro pops the icons in from nothing.
    eng::Transform& t = icon->transform();
    t.setLocalScale({1, 1, 1});
    out.push_back(
        {icon->name(), onScreen(camera, *icon->gameObject().getComponent<eng::Collider2D>(), {})});
  }
  for (Tool_Drag* tool : e.findComponents<Tool_Drag>()) {
    // Where the player picks it up: its rest position.
    const eng::Vec3 at = tool->transform().position();
    const eng::Vec2 shift{tool->Initial.x - at.x, tool->Initial.y - at.y};
    out.push_back({tool->name(),
                   onScreen(camera, *tool->gameObject().getComponent<eng::Collider2D>(), shift)});
  }
  return out;
}

class FingerTouchTargets : public finger_test::FingerGame,
                           public ::testing::WithParamInterface<Screen> {
 protected:
  FingerTouchTargets() {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
  }

  void checkTargets(const std::string& scene) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const eng::Rect safe{w * kSideInset, h * kBottomInset, w * (1 - 2 * kSideInset),
                         h * (1 - kTopInset - kBottomInset)};
    const std::vector<Target> targets = targetsOf(engine());
    EXPECT_GT(targets.size(), 10u) << scene;
    for (const Target& t : targets) {
      const std::string what = scene + " " + t.name;
      EXPECT_GE(narrowestSide(t.outline), kMinTarget * w) << what;
      for (const eng::Vec2& p : t.outline)
        EXPECT_TRUE(safe.contains(p)) << what << " reaches (" << p.x << ", " << p.y << ")";
    }
  }
};

TEST_P(FingerTouchTargets, AreFingerSizedAndInsideTheSafeArea) {
  enterFingerScene(1);
  seconds(0.5f);  // the rest positions are taken at start-up
  checkTargets("finger scene");
  engine().startScene(finger_test::kFingerVisit);
  frames(2);
  checkTargets("finished finger");
}

INSTANTIATE_TEST_SUITE_P(Phones, FingerTouchTargets,
                         ::testing::Values(Screen{"tall_9x19_5", 1080, 2340},
                                           Screen{"classic_9x16", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
