// The browser's drawing of the art: the size an SVG declares, the density pictures are drawn at,
// and the pixel ratio that falls back to 2 when the frame rate does not hold.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/backend/web/pixel_ratio_policy.h"
#include "platform/backend/web/svg_rasterizer.h"
#include "platform/backend/web/web_messages.h"
#include "platform/core/log.h"
#include "platform/render/svg_size.h"

namespace eng::web {
namespace {

TEST(SvgSize, TheRootElementsWidthAndHeightInPixels) {
  struct Case {
    const char* text;
    bool ok;
    int w, h;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="860" height="2000" viewBox="0 0 8 2">)",
       true, 860, 2000},
      {R"(<?xml version="1.0"?><!-- art --><svg height='12.5px' width='7'><g/></svg>)", true, 7,
       13},
      // stroke-width and a viewBox are no size; a missing, empty or odd value is none.
      {R"(<svg stroke-width="3" viewBox="0 0 10 10" height="10">)", false, 0, 0},
      {R"(<svg width="" height="10">)", false, 0, 0},
      {R"(<svg width="10%" height="10">)", false, 0, 0},
      {R"(<svg width="-4" height="10">)", false, 0, 0},
      {R"(<svg width="1e9" height="10">)", false, 0, 0},
      {R"(<svg width="10" height="10")", false, 0, 0},  // the tag never ends
      {R"(<html width="10" height="10">)", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    int w = -1, h = -1;
    EXPECT_EQ(parseSvgSize(c.text, w, h), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(w, c.w) << c.text;
      EXPECT_EQ(h, c.h) << c.text;
    }
  }
  int w = 0, h = 0;
  EXPECT_FALSE(readSvgSize("/no/such/picture.svg", w, h));
}

TEST(SvgRasterizer, ArtIsDrawnAtTheDensityTheCanvasShowsIt) {
  // The camera shows 10.24 world units across at 100 art pixels each.
  EXPECT_FLOAT_EQ(artScaleForCanvas(1024), 1.0f);
  EXPECT_NEAR(artScaleForCanvas(1170), 1.1426f, 1e-3);                 // a ratio-3 phone upright
  EXPECT_FLOAT_EQ(artScaleForCanvas(2532), SvgRasterizer::kMaxScale);  // and on its side
  EXPECT_FLOAT_EQ(artScaleForCanvas(1), SvgRasterizer::kMinScale);
}

// `count` frames drawn `ms` apart after `now` on a ratio-3 screen; `changed` is set when one
// changed the ratio.
void drawFrames(PixelRatioPolicy& p, double& now, double ms, int count, bool* changed = nullptr) {
  for (int i = 0; i < count; ++i) {
    now += ms;
    if (p.frameDrawn(now, 3) && changed) *changed = true;
  }
}

TEST(PixelRatioPolicy, TheDevicesRatioWhileFramesKeepUp) {
  PixelRatioPolicy p;
  double now = 0;
  drawFrames(p, now, 16.7, 400);
  EXPECT_FALSE(p.fellBack());
  EXPECT_DOUBLE_EQ(p.ratioFor(3), 3);
  EXPECT_DOUBLE_EQ(p.ratioFor(8), PixelRatioPolicy::kMaxRatio);
  EXPECT_DOUBLE_EQ(p.ratioFor(std::nan("")), 1);
  EXPECT_NEAR(p.lastMedianMs(), 16.7, 0.01);
}

TEST(PixelRatioPolicy, SlowFramesAtTheDevicesRatioFallBackToTwoOnce) {
  PixelRatioPolicy p;
  double now = 0;
  bool changed = false;
  // Slow warm-up frames and a few long ones do not count.
  drawFrames(p, now, 80, PixelRatioPolicy::kWarmUpFrames + 1, &changed);
  drawFrames(p, now, 16.7, 40, &changed);
  drawFrames(p, now, 200, 20, &changed);
  EXPECT_FALSE(changed);
  const std::size_t logged = Log::lines().size();
  drawFrames(p, now, 28, PixelRatioPolicy::kWindowFrames, &changed);
  EXPECT_TRUE(changed);
  EXPECT_TRUE(p.fellBack());
  EXPECT_DOUBLE_EQ(p.ratioFor(3), 2);
  EXPECT_DOUBLE_EQ(p.ratioFor(1.5), 1.5);
  ASSERT_GT(Log::lines().size(), logged);
  EXPECT_EQ(Log::lines().back().message, formatLog(msg::DrawingAtFallbackRatio, {2, 28}));
  changed = false;
  drawFrames(p, now, 40, 200, &changed);
  EXPECT_FALSE(changed);
}

TEST(PixelRatioPolicy, GapsAreNoIntervalAndLowRatiosNeverFallBack) {
  PixelRatioPolicy p;
  double now = 0;
  drawFrames(p, now, 16.7, PixelRatioPolicy::kWarmUpFrames + 1);
  // Frames with a long gap (hidden page, pictures being drawn) before each.
  for (int i = 0; i < 2 * PixelRatioPolicy::kWindowFrames; ++i) {
    p.gap();
    now += 500;
    p.frameDrawn(now, 3);
  }
  EXPECT_FALSE(p.fellBack());
  PixelRatioPolicy low;
  for (int i = 0; i < 300; ++i) low.frameDrawn(i * 30.0, 2);
  EXPECT_FALSE(low.fellBack());
}

}  // namespace
}  // namespace eng::web
