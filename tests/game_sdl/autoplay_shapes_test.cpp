// The autoplay road through the real scenes and renderer in windows of four shapes: a phone, a
// tablet, a 16:9 landscape desktop window and a phone turned to landscape. Every checkpoint is
// reached by touches at the screen positions of the objects, so a control pushed off-screen or
// covered fails the road. (Named like the seeded roads, so the asan preset leaves these out too.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game_sdl/game_window.h"
#include "scenes/autoplay.h"
#include "scenes/scene_builders.h"

namespace game_sdl_test {
namespace {

struct Shape {
  const char* name;
  int width, height;
};

class AutoplayRoadShapes : public GameWindow, public ::testing::WithParamInterface<Shape> {
 protected:
  AutoplayRoadShapes() {
    windowWidth = GetParam().width;
    windowHeight = GetParam().height;
  }
};

TEST_P(AutoplayRoadShapes, ReachEveryCheckpoint) {
  ASSERT_EQ(engine().screenWidth(), windowWidth);
  ASSERT_EQ(engine().screenHeight(), windowHeight);
  content::registerGameScenes(engine());
  std::ostringstream report;
  content::AutoplayOptions options;
  options.screenshotDir = screenshotDir() / (std::string("autoplay_") + GetParam().name);
  options.report = &report;
  options.seed = 7;
  ASSERT_EQ(content::runAutoplay(engine(), options), 0) << report.str();
  EXPECT_NE(report.str().find("every checkpoint reached"), std::string::npos) << report.str();

  // The one scene the road does not pass: the finished finger the palette's flash leads to.
  engine().startScene(kFingerVisit);
  player().seconds(1);
  screenshot(std::string("autoplay_") + GetParam().name + "/18_finished_finger");
}

INSTANTIATE_TEST_SUITE_P(Windows, AutoplayRoadShapes,
                         ::testing::Values(Shape{"phone", 390, 844}, Shape{"tablet", 820, 1180},
                                           Shape{"landscape", 1280, 720},
                                           Shape{"landscape_phone", 844, 390}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game_sdl_test
