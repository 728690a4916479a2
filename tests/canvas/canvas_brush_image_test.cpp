// The image brush, erasing, single points and the PaintTools helpers.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/PaintTools.h"
#include "canvas/canvas_messages.h"
#include "support/canvas_fixture.h"

namespace {

using canvas_test::CanvasScene;
using canvas_test::CanvasSceneOptions;
using eng::Log;

// Checks image-brush stamps, erasing, single-point writes and two integer helpers by painting on a
// scene and reading the canvas bytes back. The tests that compare boxes start from an opaque
// canvas and paint that hides fully in one stamp, so the transparent pixels are the ones the brush
// reached; a scan turns them into an inclusive box. A stamp also takes one off the coverage
// countdown, even when it changes no pixel, and some tests watch that counter to tell a stamp from
// a plain write.
eng::TexturePtr brushImage(int w, int h, std::uint8_t alpha = 255) {
  return eng::Texture::fromImage(eng::Image::filled(w, h, {0, 0, 0, alpha}), "brush");
}

// An opaque canvas showing its picture, hiding with a strong image brush: every pixel the brush
// covers becomes transparent in one stamp.
CanvasSceneOptions hiding(int size, std::vector<eng::TexturePtr> brushes,
                          std::function<void(TavrinMasking&)> more = {}) {
  CanvasSceneOptions o;
  o.picture =
      eng::Texture::fromImage(eng::Image::filled(size, size, {9, 8, 7, 255}), "opaque picture");
  // Captures by value, because the lambda runs after this function has returned.
  o.configure = [brushes, more](TavrinMasking& m) {
    m.Enable_is = true;
    m.paintColor = {0, 0, 0, 0};
    m.drawMode = DrawMode::CustomBrush;
    m.customBrushes = brushes;
    m.brushAlphaStrength = 1;  // f = 2.55: past the target, held at 0
    // Runs last, so a test can override the settings above.
    if (more) more(m);
  };
  return o;
}

struct Box {
  int x0, y0, x1, y1;  // inclusive
  friend bool operator==(const Box&, const Box&) = default;
};

Box transparentBox(const CanvasScene& s) {
  // Starts inverted, so the first transparent pixel sets both corners. A canvas without one
  // returns these start values, with x1 below x0.
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; y < s.canvas->texHeight; ++y) {
    for (int x = 0; x < s.canvas->texWidth; ++x) {
      if (s.alphaAt(x, y) != 0) continue;
      b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
  }
  return b;
}

TEST(ImageBrush, CornersUseHalfTheWidthOnBothAxesAndStayInside) {
  struct Case {
    int canvas, w, h, px, py;
    Box covered;
  };
  // The corner is the position minus half the brush width on both axes, and a stamp near an edge
  // is shifted inside, not cut: 100 - 8 = 92, 3 - 8 = -5 becomes 0 for x and 1 for y, and 250 - 8
  // = 242 becomes 256 - 16 = 240.
  const Case cases[] = {
      {256, 16, 16, 100, 100, {92, 92, 107, 107}},
      {256, 16, 8, 100, 100, {92, 92, 107, 99}},  // down by half the width, not the height
      {256, 16, 16, 3, 3, {0, 1, 15, 16}},        // column 0 reachable, row 0 not
      {256, 16, 16, 250, 250, {240, 240, 255, 255}},
      {16, 40, 20, 8, 8, {0, 1, 15, 15}},  // wider and taller than the canvas: clipped
  };
  for (const Case& c : cases) {
    CanvasScene s(hiding(c.canvas, {brushImage(c.w, c.h)}));
    s.canvas->DrawCustomBrush(c.px, c.py);
    EXPECT_EQ(transparentBox(s), c.covered) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
    // The count must equal the area of the box, which rules out gaps inside it: 16 x 8 gives 128.
    EXPECT_EQ(s.transparentPixels(),
              (c.covered.x1 - c.covered.x0 + 1) * (c.covered.y1 - c.covered.y0 + 1));
  }
}

TEST(ImageBrush, EachStampMovesAlphaPartOfTheWayToTheTarget) {
  struct Case {
    std::uint8_t paintAlpha;
    bool showPicture;
    float strength;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {0, true, 0.01f, 248},    // 255 + 0.0255 * (0 - 255) = 248.4975
      {255, false, 0.01f, 6},   // 0 + 0.0255 * (255 - 0) = 6.5025
      {255, false, 3.0f, 255},  // f = 7.65 would overshoot: held at the byte range
      {0, true, 3.0f, 0},      {128, true, 0.2f, 190},  // 255 + 0.51 * (128 - 255) = 190.23
  };
  for (const Case& c : cases) {
    CanvasScene s(hiding(64, {brushImage(4, 4)}, [&](TavrinMasking& m) {
      m.paintColor = {0, 0, 0, c.paintAlpha};
      m.Enable_is = c.showPicture;
      m.brushAlphaStrength = c.strength;
    }));
    // A copy, since the stamp changes the buffer it is compared with.
    const std::vector<std::uint8_t> before = s.canvas->pixels();
    s.canvas->DrawCustomBrush(30, 30);
    const float f = c.strength * 255 * 0.01f;
    const int cur = c.showPicture ? 255 : 0, target = c.paintAlpha == 255 ? 255 : c.paintAlpha;
    float v = f * static_cast<float>(target - cur) + static_cast<float>(cur);
    // Held to the byte range before the cast drops the fraction. Strength 3 towards 0 gives 255 +
    // 7.65 * (0 - 255) = -1695.75, held at 0.
    v = v < 0 ? 0 : (v > 255 ? 255 : v);
    EXPECT_EQ(s.alphaAt(30, 30), static_cast<int>(v));
    EXPECT_EQ(s.alphaAt(30, 30), c.expected);
    for (std::size_t i = 0; i < before.size(); ++i) {
      // Byte 3 of a pixel is its alpha. The three colour bytes must stay as they were, under the
      // brush as well as outside it.
      if (i % 4 != 3) {
        ASSERT_EQ(s.canvas->pixels()[i], before[i]);
      }
    }
  }
}

TEST(ImageBrush, TransparentBrushPixelsLeaveTheCanvasAlone) {
  eng::Image ring = eng::Image::filled(5, 5, {0, 0, 0, 255});
  // The hole lands on canvas pixel (10, 10), because the corner is 10 - 5 / 2 = 8. The other 24 of
  // the 25 brush pixels hide theirs.
  ring.setPixel(2, 2, {0, 0, 0, 0});
  CanvasScene s(hiding(32, {eng::Texture::fromImage(ring, "ring")}));
  s.canvas->DrawCustomBrush(10, 10);  // corner (8, 8)
  EXPECT_EQ(s.alphaAt(10, 10), 255);
  EXPECT_EQ(s.alphaAt(9, 10), 0);
  EXPECT_EQ(s.transparentPixels(), 24);
}

// The mask holds four bytes per canvas pixel and starts with nothing unlocked, so the first stamp
// changes no pixel but still moves the countdown.
TEST(ImageBrush, AnUntouchedLockMaskStopsThePaintButNotTheCoverageStep) {
  CanvasScene s(hiding(32, {brushImage(4, 4)}, [](TavrinMasking& m) { m.useLockArea = true; }));
  ASSERT_EQ(s.canvas->lockMaskPixels.size(), 32u * 32 * 4);
  const int countdown = s.canvas->checkAlphaValue;
  s.canvas->DrawCustomBrush(10, 10);
  EXPECT_EQ(s.transparentPixels(), 0);
  EXPECT_EQ(s.canvas->checkAlphaValue, countdown - 1);
  // Entries whose first byte is 1 may be painted.
  s.canvas->lockMaskPixels[(10u * 32 + 10) * 4] = 1;
  s.canvas->lockMaskPixels[(10u * 32 + 11) * 4 + 1] = 1;  // not the first byte: still locked
  // The 4 x 4 stamp covers columns 8 to 11, so both edited entries lie under it and just one of
  // them lets paint through.
  s.canvas->DrawCustomBrush(10, 10);
  EXPECT_EQ(s.transparentPixels(), 1);
  EXPECT_EQ(s.alphaAt(10, 10), 0);
}

// The brush bytes are read when shapes mode is chosen, and again at a stamp that finds another
// selected index. The cached sizes must follow both times.
TEST(ImageBrush, TheBrushIsReadWhenChosenAndWhenTheSelectionChanges) {
  CanvasScene s(hiding(64, {brushImage(4, 4), brushImage(8, 2)},
                       [](TavrinMasking& m) { m.drawMode = DrawMode::Default; }));
  EXPECT_TRUE(s.canvas->customBrushBytes.empty());  // not read at start-up in another mode
  s.canvas->SetDrawModeShapes();
  EXPECT_EQ(s.canvas->drawMode, DrawMode::CustomBrush);
  EXPECT_EQ(s.canvas->customBrushWidth, 4);
  EXPECT_EQ(s.canvas->customBrushBytes.size(), 4u * 4 * 4);
  // 64 - 4 = 60 is the last column at which the brush's left edge still fits.
  EXPECT_EQ(s.canvas->texWidthMinusCustomBrushWidth, 60);
  s.canvas->selectedBrush = 1;
  s.canvas->DrawCustomBrush(20, 20);  // corner (16, 16), 8 x 2
  EXPECT_EQ(s.canvas->customBrushWidth, 8);
  EXPECT_EQ(s.canvas->customBrushWidthHalf, 4);
  EXPECT_EQ(transparentBox(s), (Box{16, 16, 23, 17}));
}

// Three ways to have no usable brush: an empty list, an index past its end and an image that
// cannot be read.
TEST(ImageBrush, AMissingBrushImageIsWarnedOnceAndPaintsNothing) {
  struct Case {
    std::vector<eng::TexturePtr> brushes;
    int selected;
    std::string warning;
  };
  const Case cases[] = {
      {{}, 0, eng::formatLog(msg::CustomBrushesEmpty)},
      {{brushImage(4, 4)}, 3, eng::formatLog(msg::SelectedBrushMissing, {3})},
      {{std::make_shared<eng::Texture>(
           eng::TextureDesc{.width = 4, .height = 4, .readable = false, .name = "locked tip"})},
       0,
       eng::formatLog(msg::CustomBrushUnreadable, {"locked tip"})},
  };
  for (const Case& c : cases) {
    Log::clear();
    CanvasScene s(hiding(32, c.brushes, [&](TavrinMasking& m) { m.selectedBrush = c.selected; }));
    const int countdown = s.canvas->checkAlphaValue;
    s.canvas->DrawCustomBrush(10, 10);
    s.canvas->DrawCustomBrush(12, 10);
    EXPECT_EQ(s.transparentPixels(), 0);
    EXPECT_EQ(s.canvas->checkAlphaValue, countdown - 2);  // the stamps still count
    EXPECT_EQ(Log::count(c.warning), 1);
  }
}

TEST(ImageBrush, StrokesJoinWithImageStamps) {
  CanvasScene s(hiding(64, {brushImage(2, 2)}, [](TavrinMasking& m) { m.brushSizeDiv4 = 0; }));
  // At x = 10 the corner is 10 - 1 = 9, and at x = 30 the stamp ends on column 30.
  s.mouseStroke({{10.5f, 40.5f}, {30.5f, 40.5f}});
  // A 2 x 2 stamp at every point of the walk from x = 10 to 30: columns 9 to 30.
  EXPECT_EQ(transparentBox(s), (Box{9, 39, 30, 40}));
}

TEST(Erase, RestoresThePictureInsideTheDiscWithoutCountingAStamp) {
  CanvasScene s;  // starts transparent over the known picture
  s.canvas->SetBrushSize(3);
  const int countdown = s.canvas->checkAlphaValue;
  s.canvas->EraseWithImage(50, 50);
  EXPECT_EQ(s.canvas->checkAlphaValue, countdown);
  // Erasing changes the buffer without raising the upload flag.
  EXPECT_FALSE(s.canvas->textureNeedsUpdate);
  const std::size_t at = (50u * 100 + 50) * 4;
  for (int b = 0; b < 4; ++b)
    EXPECT_EQ(s.canvas->pixels()[at + b], s.canvas->clearPixels()[at + b]);
  EXPECT_EQ(s.alphaAt(50, 47), 255);
  EXPECT_EQ(s.alphaAt(53, 50), 0);  // r - 1 to the right only
  // Offsets run from -3 to 2 on both axes, kept where dx * dx + dy * dy is at most 9. By column
  // that is 1 + 5 + 5 + 6 + 5 + 5 = 27 pixels.
  EXPECT_EQ(s.transparentPixels(), 100 * 100 - 27);
}

TEST(Erase, WithoutAPictureWritesTheClearColor) {
  CanvasScene s({.picture = nullptr, .configure = [](TavrinMasking& m) {
                   m.clearColor = {10, 20, 30, 40};
                 }});
  s.canvas->SetBrushSize(1);
  s.canvas->EraseWithImage(5, 5);
  // Without a picture the canvas is as wide as the 400-pixel screen, hence the row length.
  const std::size_t at = (5u * 400 + 5) * 4;
  EXPECT_EQ(std::vector<std::uint8_t>(s.canvas->pixels().begin() + at,
                                      s.canvas->pixels().begin() + at + 4),
            (std::vector<std::uint8_t>{10, 20, 30, 40}));
}

TEST(Points, WriteThePaintColorAndIgnorePositionsOutsideTheCanvas) {
  CanvasScene s({.configure = [](TavrinMasking& m) { m.paintColor = {1, 2, 3, 4}; }});
  s.canvas->DrawPoint(7, 9);
  const std::size_t at = (9u * 100 + 7) * 4;
  EXPECT_EQ(std::vector<std::uint8_t>(s.canvas->pixels().begin() + at,
                                      s.canvas->pixels().begin() + at + 4),
            (std::vector<std::uint8_t>{1, 2, 3, 4}));
  const std::vector<std::uint8_t> before = s.canvas->pixels();
  // Each coordinate has to be tested by itself: (100, 0) would otherwise be byte 400, the first
  // pixel of row 1.
  for (auto [x, y] : {std::pair{-1, 0}, {100, 0}, {0, -1}, {0, 100}}) s.canvas->DrawPoint(x, y);
  // With one argument the position is a byte offset. Offset 39,997 leaves 3 of the 40,000 bytes,
  // too few for a pixel, so nothing is written.
  s.canvas->DrawPoint(-4);
  s.canvas->DrawPoint(100 * 100 * 4 - 3);
  EXPECT_EQ(s.canvas->pixels(), before);
  s.canvas->DrawPoint(6);  // bytes 6..9: the second pixel's blue and alpha, the third's red, green
  EXPECT_EQ(s.canvas->pixels()[7], 2);
  EXPECT_EQ(s.canvas->pixels()[8], 3);
}

TEST(PaintTools, ClampBrushInt) {
  struct Case {
    int value, brushSize, max, expected;
  };
  // The last three rows have a lower bound above the upper one, which fixes the order of the
  // tests: 7 is below 10 and gives 10 although it exceeds 5, while 12 passes the lower bound and
  // is cut to 5.
  const Case cases[] = {{0, 4, 64, 4},   {80, 4, 64, 64}, {30, 4, 64, 30}, {4, 4, 64, 4},
                        {64, 4, 64, 64}, {3, 10, 5, 10},  {7, 10, 5, 10},  {12, 10, 5, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(PaintTools::ClampBrushInt(c.value, c.brushSize, c.max), c.expected)
        << c.value << " " << c.brushSize << " " << c.max;
  }
}

TEST(PaintTools, LerpByte) {
  struct Case {
    int from, to, value, expected;
  };
  // The results are whole-number quotients, not a blend. Rising from 10 to 20, value 15 gives 5 /
  // 10 = 0 and 20 gives 10 / 10 = 1, while a value past the end gives 255. Falling from 20 to 10,
  // value 20 gives 255 - 10 / 10 = 254. The row down to the lowest int has a span of
  // 2,147,483,903, more than an int holds.
  const Case cases[] = {{10, 20, 15, 0},
                        {10, 20, 20, 1},
                        {10, 20, 25, 255},
                        {10, 20, 5, 0},
                        {10, 20, 10, 0},
                        {20, 10, 15, 255},
                        {20, 10, 10, 255},
                        {20, 10, 20, 254},
                        {20, 10, 5, 255},
                        {20, 10, 25, 0},
                        {7, 7, 7, 0},
                        {7, 7, 100, 0},
                        {255, -2147483647 - 1, 0, 255},
                        {0, 2147483647, 2147483647, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(PaintTools::LerpByte(static_cast<std::uint8_t>(c.from), c.to, c.value), c.expected)
        << c.from << " " << c.to << " " << c.value;
  }
}

}  // namespace
