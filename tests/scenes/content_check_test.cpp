// The content check: every scene built and run on the null backend, the log read afterwards.

#include <gtest/gtest.h>

#include <sstream>

#include "scenes/check_content.h"
#include "scenes/scene_builders.h"

namespace {

// What `nailsalon --check-content` runs, so the test suite checks the content on every run.
TEST(ContentCheck, EveryRegisteredSceneOfTheGameRunsClean) {
  std::ostringstream report;
  EXPECT_EQ(content::checkContent({content::registerGameScenes}, report), 0) << report.str();
  EXPECT_EQ(report.str(), "7 scenes checked, 300 frames each: 0 problems\n");
}

TEST(ContentCheck, ReportsEveryWarningAndErrorAndAMissingScene) {
  content::ContentCheck check;
  check.registerScenes = [](eng::Engine& e) {
    e.registerScene(0, [](eng::Engine&) { eng::Log::warning("a picture is missing", "Logo"); });
    e.registerScene(2, [](eng::Engine&) { eng::Log::error("no sound 14 in the sound table"); });
  };
  check.lastScene = 2;
  check.framesPerScene = 3;
  std::ostringstream report;
  EXPECT_EQ(content::checkContent(check, report), 1);
  EXPECT_EQ(report.str(),
            "scene 0: warning: a picture is missing (Logo)\n"
            "scene 1: not registered\n"
            "scene 2: error: no sound 14 in the sound table\n"
            "2 scenes checked, 3 frames each: 3 problems\n");
}

}  // namespace
