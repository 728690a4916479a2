// The desktop loop's clock and its handling of a window that goes away and comes back.

#include <gtest/gtest.h>

#include "backend_sdl/sdl_fixture.h"
#include "platform/backend/sdl/desktop_loop.h"
#include "platform/backend/sdl/frame_clock.h"

namespace salon_test {
namespace {

TEST(FrameClockTest, CountsWallTimeWithinLimitsAndRestartsWithoutAJump) {
  eng::sdl::FrameClock clock(1000, 1.0f / 60.0f, 0.1f);
  EXPECT_FLOAT_EQ(clock.tick(5000), 1.0f / 60.0f);  // first frame: nominal
  EXPECT_FLOAT_EQ(clock.tick(5020), 0.02f);
  EXPECT_FLOAT_EQ(clock.tick(9020), 0.1f);  // a stall counts as the longest frame
  clock.restart();
  EXPECT_FLOAT_EQ(clock.tick(60000), 1.0f / 60.0f);  // back from away: no jump
  EXPECT_FLOAT_EQ(clock.tick(60010), 0.01f);
  EXPECT_FLOAT_EQ(clock.tick(50000), 1.0f / 60.0f);  // a clock going back counts nominal
}

TEST_F(SdlTest, LoopStepsNoFramesWhileTheWindowIsAwayAndStopsAtItsLimit) {
  SDL_Event minimise{};
  minimise.type = SDL_WINDOWEVENT;
  minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&minimise);
  int frames = 0;
  eng::sdl::LoopOptions loop;
  loop.maxFrames = 3;
  loop.afterFrame = [&](eng::Engine&) {
    ++frames;
    if (frames == 1) {
      // The first frame saw the window go; it comes back while the loop waits.
      EXPECT_TRUE(backend().suspended());
      SDL_Event restore{};
      restore.type = SDL_WINDOWEVENT;
      restore.window.event = SDL_WINDOWEVENT_RESTORED;
      SDL_PushEvent(&restore);
    }
  };
  EXPECT_EQ(eng::sdl::runDesktopLoop(engine(), backend(), loop), 3u);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(engine().frameCount(), 3u);
}

TEST_F(SdlTest, LoopEndsWhenTheDeviceServiceAsksToQuit) {
  engine().services().device->requestQuit();
  eng::sdl::LoopOptions loop;
  EXPECT_EQ(eng::sdl::runDesktopLoop(engine(), backend(), loop), 0u);
}

}  // namespace
}  // namespace salon_test
