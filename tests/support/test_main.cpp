// Test main: headless defaults (a variable already set wins), a quiet log captured per test,
// and every static of the game reset before each test.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/static_reset.h"

namespace {

class FreshState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    eng::resetAllStatics();
    eng::Log::clear();
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  testing::InitGoogleTest(&argc, argv);
  eng::Log::setEcho(std::getenv("SALON_TEST_LOG") != nullptr);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
  return RUN_ALL_TESTS();
}
