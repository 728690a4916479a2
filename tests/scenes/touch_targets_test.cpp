// Every button and every tappable collider of scenes 0 to 4, shown or hidden (popups included),
// is big enough for a finger (48 dp across) and lies inside the safe area of the phone: clear of
// the notch and status bar at the top, the home indicator at the bottom and the rounded corners at
// the sides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/scene_fixture.h"
#include "scenes/touch_target_check.h"

namespace {

using scenes_test::Game;
using touch_test::Screen;
using touch_test::Target;

// Every button and every 2D collider of the scene.
std::vector<Target> targetsOf(eng::Engine& e) {
  std::vector<Target> out = touch_test::buttonTargets(e);
  const eng::Camera& camera = *e.mainCamera();
  for (eng::Collider2D* c : e.findComponents<eng::Collider2D>()) {
    out.push_back({c->gameObject().name(), touch_test::onScreen(camera, *c)});
  }
  return out;
}

class TouchTargets : public ::testing::TestWithParam<Screen> {};

TEST_P(TouchTargets, AreFingerSizedAndInsideTheSafeArea) {
  const Screen screen = GetParam();
  Game game(screen.width, screen.height);
  for (int scene = 0; scene <= 4; ++scene) {
    game.start(scene);
    game.player().frames(1);
    ASSERT_NE(game.engine().mainCamera(), nullptr);
    const std::vector<Target> targets = targetsOf(game.engine());
    if (scene >= 2) {
      EXPECT_FALSE(targets.empty()) << "scene " << scene;
    }
    touch_test::expectFingerSizedAndSafe(targets, screen.width, screen.height,
                                         "scene " + std::to_string(scene));
  }
}
INSTANTIATE_TEST_SUITE_P(Phones, TouchTargets,
                         ::testing::Values(Screen{"tall_9x19_5", scenes_test::kTallWidth,
                                                  scenes_test::kTallHeight},
                                           Screen{"classic_9x16", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
