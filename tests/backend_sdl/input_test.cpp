// SDL events pushed into SDL's queue reach the engine's input as a device would send them.
// The test window is 120 x 200 points and as many pixels; screen y points up.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "backend_sdl/sdl_fixture.h"

namespace salon_test {
namespace {

void pushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  SDL_PushEvent(&e);
}

void pushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

class InputTest : public SdlTest {
 protected:
  eng::Input& input() { return engine().input(); }
  void step() { engine().step(1.0f / 60.0f); }
};

TEST_F(InputTest, MouseIsThePrimaryPointerInBottomUpPixels) {
  pushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 20);
  step();
  EXPECT_TRUE(input().pointerDown());
  EXPECT_FLOAT_EQ(input().pointerPosition().x, 10.5f);
  EXPECT_FLOAT_EQ(input().pointerPosition().y, 179.5f);
  pushMouseButton(SDL_MOUSEBUTTONUP, 10, 20);
  step();
  EXPECT_TRUE(input().pointerUp());
  EXPECT_FALSE(input().pointerHeld());
}

TEST_F(InputTest, FingersBecomeTouchesWithIdsThatFollowThem) {
  pushFinger(SDL_FINGERDOWN, 501, 0.25f, 0.5f);
  pushFinger(SDL_FINGERDOWN, 502, 0.75f, 0.25f);
  step();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().touch(0).fingerId, 0);
  EXPECT_EQ(input().touch(1).fingerId, 1);
  EXPECT_FLOAT_EQ(input().touch(1).position.x, 90);
  EXPECT_FLOAT_EQ(input().touch(1).position.y, 150);

  // The first finger lifts; a new finger takes the free id 0 while the second keeps 1.
  pushFinger(SDL_FINGERUP, 501, 0.25f, 0.5f);
  step();
  pushFinger(SDL_FINGERDOWN, 503, 0.5f, 0.5f);
  pushFinger(SDL_FINGERMOTION, 502, 0.5f, 0.0f);
  step();
  ASSERT_EQ(input().touchCount(), 2);
  for (const eng::Touch& t : input().touches()) {
    if (t.fingerId == 1) {
      EXPECT_FLOAT_EQ(t.position.y, 200);
    } else {
      EXPECT_EQ(t.fingerId, 0);
      EXPECT_EQ(t.phase, eng::TouchPhase::Began);
    }
  }
}

TEST_F(InputTest, MouseEventsMadeFromTouchesAreDropped) {
  pushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  pushMouseButton(SDL_MOUSEBUTTONDOWN, 60, 100, SDL_TOUCH_MOUSEID);
  step();
  EXPECT_EQ(input().touchCount(), 1);
  EXPECT_TRUE(input().pointerDown());
  pushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  pushMouseButton(SDL_MOUSEBUTTONUP, 60, 100, SDL_TOUCH_MOUSEID);
  step();
  EXPECT_TRUE(input().pointerUp());
  step();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_FALSE(input().pointerDown());
  EXPECT_FALSE(input().pointerUp());
}

TEST_F(InputTest, EscapeIsBackAndSpaceIsSpaceWithoutRepeats) {
  pushKey(SDLK_ESCAPE);
  step();
  EXPECT_TRUE(input().keyDown(eng::Key::Back));
  EXPECT_FALSE(input().keyDown(eng::Key::Space));
  pushKey(SDLK_SPACE);
  step();
  EXPECT_TRUE(input().keyDown(eng::Key::Space));
  pushKey(SDLK_ESCAPE, true);
  pushKey(SDLK_a);
  step();
  EXPECT_FALSE(input().keyDown(eng::Key::Back));
}

TEST_F(InputTest, F11SwitchesFullScreenOnAndOff) {
  eng::sdl::SdlWindow& window = *sharedWindow();
  ASSERT_FALSE(window.fullscreen());
  pushKey(SDLK_F11);
  step();
  EXPECT_TRUE(window.fullscreen());
  EXPECT_FALSE(input().keyDown(eng::Key::Back));
  pushKey(SDLK_F11, true);  // held down: no second switch
  step();
  EXPECT_TRUE(window.fullscreen());
  pushKey(SDLK_F11);
  step();
  EXPECT_FALSE(window.fullscreen());
}

TEST_F(InputTest, ClosingTheWindowRequestsQuit) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  step();
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(InputTest, MinimisedOrHiddenWindowSuspendsTheGameAndHoldsItsSounds) {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->samples.assign(44100, 1000);
  auto& music = engine().createObject("music").addComponent<eng::AudioSource>();
  music.clip = clip;
  music.play();
  step();
  ASSERT_EQ(backend().audio().inspect(music).state, AL_PLAYING);

  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  step();
  EXPECT_TRUE(backend().suspended());
  EXPECT_EQ(backend().audio().inspect(music).state, AL_PAUSED);
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  pushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
  backend().pollEvents(engine(), input());
  EXPECT_TRUE(backend().suspended());
  pushWindowEvent(SDL_WINDOWEVENT_SHOWN);
  backend().pollEvents(engine(), input());
  EXPECT_FALSE(backend().suspended());
  EXPECT_EQ(backend().audio().inspect(music).state, AL_PLAYING);
}

}  // namespace
}  // namespace salon_test

namespace salon_test {
namespace {

// A window without a size: the largest 9:16 portrait window inside the display's usable area.
TEST(WindowFitTest, TheLargestPortraitWindowThatFitsTheUsableDisplay) {
  struct Case {
    int usableW, usableH, w, h;
  };
  const Case cases[] = {
      {1920, 1040, 585, 1040},  // a landscape desktop below its task bar
      {1366, 728, 409, 728},    // a small laptop: smaller than the old 540 x 960, never cut off
      {3840, 2120, 1192, 2120},
      {1080, 1880, 1057, 1880},  // a portrait monitor
      {400, 2000, 400, 711},     // narrower than 9:16: the width decides
      {0, -5, 1, 1},             // a display that reports nothing usable
  };
  for (const Case& c : cases) {
    const eng::sdl::WindowSize s = eng::sdl::SdlWindow::fitToDisplay(c.usableW, c.usableH);
    EXPECT_EQ(s.width, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(s.height, c.h) << c.usableW << "x" << c.usableH;
    EXPECT_LE(s.width, std::max(1, c.usableW));
    EXPECT_LE(s.height, std::max(1, c.usableH));
  }
}

// Opened without a size, the window is the fitted portrait window of its display, whole on it.
TEST(WindowFitTest, AWindowWithoutASizeFitsTheDisplayItOpensOn) {
  ASSERT_TRUE(sharedWindow());  // video is up
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
  std::unique_ptr<eng::sdl::SdlWindow> window = eng::sdl::SdlWindow::open({});
  ASSERT_TRUE(window);
  int w = 0, h = 0;
  window->windowSize(w, h);
  EXPECT_LE(w, usable.w);
  EXPECT_LE(h, usable.h);
  EXPECT_NEAR(static_cast<double>(w) / h, 9.0 / 16.0, 0.01);
  EXPECT_TRUE(h == usable.h || w == usable.w)
      << w << "x" << h << " in " << usable.w << "x" << usable.h << ": not the largest";
  sharedWindow()->makeCurrent();  // the tests go on in the shared window's context
}

TEST(EventTranslatorTest, HighDpiWindowPointsBecomeDrawablePixels) {
  eng::sdl::EventTranslator events;
  events.setGeometry(100, 200, 200, 400);  // two pixels per window point
  eng::Input input;
  eng::sdl::WindowState window;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 0;
  events.translate(e, input, window);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.touchId = 1;
  f.tfinger.fingerId = 4;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  events.translate(f, input, window);
  input.poll();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_FLOAT_EQ(input.touch(0).position.x, 100);
  EXPECT_FLOAT_EQ(input.touch(0).position.y, 300);
  // A finger is down, so it is the primary pointer; the mouse went to the top row's centre.
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 300);
  SDL_Event up{};
  up.type = SDL_FINGERUP;
  up.tfinger.touchId = 1;
  up.tfinger.fingerId = 4;
  events.translate(up, input, window);
  input.poll();
  input.poll();
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 21);
  EXPECT_FLOAT_EQ(input.pointerPosition().y, 399);
}

}  // namespace
}  // namespace salon_test
