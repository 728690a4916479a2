// Every button and every tappable collider of scenes 0 to 4, shown or hidden (popups included),
// is big enough for a finger (48 dp: 9 % of the screen's width) and lies inside the safe area of
// the phone: clear of the notch and status bar at the top, the home indicator at the bottom and
// the rounded corners at the sides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/scene_fixture.h"

namespace {

using scenes_test::Game;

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

std::vector<eng::Vec2> corners(const eng::Rect& r) {
  return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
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

std::vector<Target> targetsOf(eng::Engine& e) {
  std::vector<Target> out;
  for (eng::UIButton* b : e.findComponents<eng::UIButton>()) {
    const eng::UIElement* element = b->element();
    if (element == nullptr) continue;
    out.push_back({b->gameObject().name(), corners(element->screenRect())});
  }
  const eng::Camera* camera = e.mainCamera();
  for (eng::Collider2D* c : e.findComponents<eng::Collider2D>()) {
    Target t{c->gameObject().name(), {}};
    for (const eng::Vec2& w : c->worldPolygon()) {
      const eng::Vec3 s = camera->worldToScreenPoint({w.x, w.y, 0});
      t.outline.push_back({s.x, s.y});
    }
    out.push_back(t);
  }
  return out;
}

class TouchTargets : public ::testing::TestWithParam<Screen> {};

TEST_P(TouchTargets, AreFingerSizedAndInsideTheSafeArea) {
  const Screen screen = GetParam();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  const eng::Rect safe{w * kSideInset, h * kBottomInset, w * (1 - 2 * kSideInset),
                       h * (1 - kTopInset - kBottomInset)};
  Game game(screen.width, screen.height);
  for (int scene = 0; scene <= 4; ++scene) {
    game.start(scene);
    game.frames(1);
    ASSERT_NE(game.engine().mainCamera(), nullptr);
    const std::vector<Target> targets = targetsOf(game.engine());
    if (scene >= 2) {
      EXPECT_FALSE(targets.empty()) << "scene " << scene;
    }
    for (const Target& t : targets) {
      const std::string what = "scene " + std::to_string(scene) + " " + t.name;
      EXPECT_GE(narrowestWidth(t.outline), kMinTarget * w) << what;
      for (const eng::Vec2& p : t.outline)
        EXPECT_TRUE(safe.contains(p)) << what << " reaches (" << p.x << ", " << p.y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, TouchTargets,
                         ::testing::Values(Screen{"tall_9x19_5", scenes_test::kTallWidth,
                                                  scenes_test::kTallHeight},
                                           Screen{"classic_9x16", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
