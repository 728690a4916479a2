// Every button of the finger scene and the finished-finger scene (shown or hidden, popups
// included) and every world object the player picks up or taps there (the tool icons, and the
// tools and design brushes where they rest) is big enough for a finger (48 dp across) and inside
// the safe area of the phone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/OverAll_btn.h"
#include "level/tool_drag.h"
#include "scenes/touch_target_check.h"
#include "support/finger_game.h"

namespace {

using touch_test::Screen;
using touch_test::Target;

// Every button, the tool icons, and the tools and design brushes where the player picks them up.
std::vector<Target> fingerTargetsOf(eng::Engine& e) {
  std::vector<Target> out = touch_test::buttonTargets(e);
  const eng::Camera& camera = *e.mainCamera();
  for (OverAll_btn* icon : e.findComponents<OverAll_btn>()) {
    // Measured at full size: the intro pops the icons in from nothing.
    eng::Transform& t = icon->transform();
    t.setLocalScale({1, 1, 1});
    out.push_back({icon->name(), touch_test::onScreen(
                                     camera, *icon->gameObject().getComponent<eng::Collider2D>())});
  }
  for (ToolDrag* tool : e.findComponents<ToolDrag>()) {
    // Where the player picks it up: its rest position.
    out.push_back({tool->name(), touch_test::atRest(camera, *tool)});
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
    const std::vector<Target> targets = fingerTargetsOf(engine());
    EXPECT_GT(targets.size(), 10u) << scene;
    touch_test::expectFingerSizedAndSafe(targets, screenWidth, screenHeight, scene);
  }
};
TEST_P(FingerTouchTargets, AreFingerSizedAndInsideTheSafeArea) {
  enterFingerScene(1);
  player().seconds(0.5f);  // the rest positions are taken at start-up
  checkTargets("finger scene");
  engine().startScene(kFingerVisit);
  player().frames(2);
  checkTargets("finished finger");
}

INSTANTIATE_TEST_SUITE_P(Phones, FingerTouchTargets,
                         ::testing::Values(Screen{"tall_9x19_5", 1080, 2340},
                                           Screen{"classic_9x16", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
