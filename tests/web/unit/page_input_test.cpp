// Page events to engine input: canvas geometry, finger ids, the mouse, keys and the frame timer.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/backend/web/frame_timer.h"
#include "platform/backend/web/page_input.h"

namespace eng::web {
namespace {

using Type = RawInputEvent::Type;

TEST(CanvasGeometry, PixelSizeIsTheRoundedCssSizeTimesTheRatio) {
  struct Case {
    double w, h, ratio;
    int pw, ph;
  } cases[] = {
      {390, 844, 3, 1170, 2532},          // a ratio-3 phone drawn at its own density
      {411.43, 914.29, 1.75, 720, 1600},  // fractional layout sizes and ratios round
      {411.43, 914.29, 2.625, 1080, 2400},
      {360, 640, 1, 360, 640},
      {0, 640, 2, 2, 1280},  // a page mid-layout reports nothing: one CSS pixel
      {std::numeric_limits<double>::quiet_NaN(), 100, 0, 1, 100},
  };
  for (const Case& c : cases) {
    const CanvasGeometry g = CanvasGeometry::fromCss(c.w, c.h, c.ratio);
    EXPECT_EQ(g.pixelWidth, c.pw) << c.w << " x " << c.ratio;
    EXPECT_EQ(g.pixelHeight, c.ph) << c.h << " x " << c.ratio;
  }
}

TEST(CanvasGeometry, CssPointsBecomeBottomLeftPixelsAndRectanglesGoBack) {
  const CanvasGeometry g = CanvasGeometry::fromCss(390, 844, 2);
  EXPECT_DOUBLE_EQ(g.pixelRatio(), 2);
  EXPECT_EQ(g.toScreen(0, 0), (Vec2{0, 1688}));
  EXPECT_EQ(g.toScreen(390, 844), (Vec2{780, 0}));
  EXPECT_EQ(g.toScreen(100, 44), (Vec2{200, 1600}));

  const CssRect r = g.toCss(Rect{200, 1600, 40, 20});  // 20 × 10 CSS px whose bottom is at 44
  EXPECT_DOUBLE_EQ(r.left, 100);
  EXPECT_DOUBLE_EQ(r.top, 34);
  EXPECT_DOUBLE_EQ(r.width, 20);
  EXPECT_DOUBLE_EQ(r.height, 10);
}

class PageInputTest : public ::testing::Test {
 protected:
  PageInputTest() { in.setGeometry(CanvasGeometry::fromCss(100, 200, 2)); }
  // Pending events as (type, finger) pairs.
  std::vector<std::pair<Type, int>> drain() {
    std::vector<std::pair<Type, int>> out;
    for (const RawInputEvent& e : in.pending()) out.push_back({e.type, e.fingerId});
    Input sink;
    in.drainInto(sink);
    return out;
  }
  PageInput in;
};

TEST_F(PageInputTest, EachNewFingerTakesTheLowestFreeIdAndKeepsIt) {
  in.touchesStarted({{70, 10, 10}, {95, 20, 20}});
  in.touchesMoved({{95, 25, 25}});
  in.touchesEnded({{70, 10, 10}});
  in.touchesStarted({{102, 30, 30}});  // the first slot is free again
  in.touchesMoved({{102, 31, 31}, {95, 26, 26}});
  EXPECT_EQ(drain(), (std::vector<std::pair<Type, int>>{{Type::FingerDown, 0},
                                                        {Type::FingerDown, 1},
                                                        {Type::FingerMove, 1},
                                                        {Type::FingerUp, 0},
                                                        {Type::FingerDown, 0},
                                                        {Type::FingerMove, 0},
                                                        {Type::FingerMove, 1}}));
  EXPECT_EQ(in.fingersDown(), 2);
}

TEST_F(PageInputTest, TouchesThatAreNotHeldOrAlreadyHeldAreDropped) {
  in.touchesMoved({{5, 1, 1}});
  in.touchesEnded({{5, 1, 1}});  // a cancel of a touch that began before the page listened
  in.touchesStarted({{6, 1, 1}});
  in.touchesStarted({{6, 2, 2}});  // the browser repeating itself
  in.touchesEnded({{6, 2, 2}});
  in.touchesEnded({{6, 2, 2}});
  EXPECT_EQ(drain(),
            (std::vector<std::pair<Type, int>>{{Type::FingerDown, 0}, {Type::FingerUp, 0}}));
  EXPECT_EQ(in.fingersDown(), 0);
}

TEST_F(PageInputTest, TouchPositionsArriveInCanvasPixels) {
  in.touchesStarted({{1, 25, 50}});
  ASSERT_EQ(in.pending().size(), 1u);
  EXPECT_EQ(in.pending()[0].position, (Vec2{50, 300}));
}

TEST_F(PageInputTest, OnlyTheMainMouseButtonPressesAndReleasesMatchPresses) {
  in.mouseUp(0, 1, 1);    // no press to end
  in.mouseDown(2, 1, 1);  // the context-menu button
  in.mouseDown(0, 1, 1);
  in.mouseDown(0, 1, 1);  // already down
  in.mouseMoved(2, 2);
  in.mouseUp(1, 2, 2);
  in.mouseUp(0, 2, 2);
  EXPECT_EQ(drain(), (std::vector<std::pair<Type, int>>{
                         {Type::MouseDown, 0}, {Type::MouseMove, 0}, {Type::MouseUp, 0}}));
}

TEST_F(PageInputTest, EscapeAndTheBackGestureAreTheBackKeyAndRepeatsAreIgnored) {
  EXPECT_TRUE(in.keyDown("Escape", false));
  EXPECT_TRUE(in.keyDown("Escape", true));  // still the game's key, but no second press
  EXPECT_TRUE(in.keyDown(" ", false));
  EXPECT_FALSE(in.keyDown("a", false));  // the browser keeps the keys the game does not use
  EXPECT_FALSE(in.keyDown("F5", false));
  in.backGesture();
  std::vector<Key> keys;
  for (const RawInputEvent& e : in.pending()) {
    EXPECT_EQ(e.type, Type::KeyDown);
    keys.push_back(e.key);
  }
  EXPECT_EQ(keys, (std::vector<Key>{Key::Back, Key::Space, Key::Back}));

  Input input;
  in.drainInto(input);
  input.poll();
  EXPECT_TRUE(input.keyDown(Key::Back));
  EXPECT_TRUE(in.pending().empty());
}

TEST_F(PageInputTest, ADrainedTapShowsAsATouchOfTheEngine) {
  in.touchesStarted({{40, 25, 50}});
  Input input;
  in.drainInto(input);
  input.poll();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition(), (Vec2{50, 300}));
}

TEST(FrameTimer, CountsRealTimeCappedAndANominalFrameAfterARestart) {
  FrameTimer timer(1.0f / 60, 0.1f);
  EXPECT_FLOAT_EQ(timer.tick(5000), 1.0f / 60);  // the first frame
  EXPECT_FLOAT_EQ(timer.tick(5020), 0.02f);
  EXPECT_FLOAT_EQ(timer.tick(5520), 0.1f);       // a stall does not jump the game
  EXPECT_FLOAT_EQ(timer.tick(5000), 1.0f / 60);  // a clock that went back
  timer.restart();                               // the page was hidden
  EXPECT_FLOAT_EQ(timer.tick(90000), 1.0f / 60);
  EXPECT_FLOAT_EQ(timer.tick(90010), 0.01f);
}

}  // namespace
}  // namespace eng::web
