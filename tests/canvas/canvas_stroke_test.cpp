// The round brush, its lines and the strokes the pointer paints through the frame loop.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "canvas/canvas_messages.h"
#include "literal_canvas.h"
#include "support/canvas_fixture.h"

namespace {

using canvas_test::CanvasScene;
using canvas_test::CanvasSceneOptions;
using eng::Log;
using Pixel = std::pair<int, int>;

// A 64 x 64 canvas that starts transparent over an opaque picture and paints with alpha 255,
// so every stamped pixel shows as alpha 255.
CanvasSceneOptions revealing(std::function<void(TavrinMasking&)> more = {}) {
  // The picture has to be opaque because painting with alpha 255 brings back the alpha of the
  // picture, not the number 255 itself. With a transparent picture a stamp would leave no trace
  // for opaquePixels to find.
  CanvasSceneOptions o;
  o.picture = eng::Texture::fromImage(eng::Image::filled(64, 64, {9, 8, 7, 255}), "opaque");
  o.configure = [more](TavrinMasking& c) {
    c.paintColor = {0, 0, 0, 255};
    // The extra settings run last, so a test can replace the paint colour. Calling an empty
    // std::function would throw, hence the check.
    if (more) more(c);
  };
  return o;
}

// Any alpha other than 0 counts as painted, which is enough because these canvases start fully
// transparent.
std::set<Pixel> opaquePixels(const CanvasScene& s) {
  std::set<Pixel> out;
  for (int y = 0; y < s.canvas->texHeight; ++y) {
    for (int x = 0; x < s.canvas->texWidth; ++x) {
      if (s.alphaAt(x, y) != 0) out.insert({x, y});
    }
  }
  return out;
}

// The pixels a brush of radius 1 covers around each centre: the cell itself, left and below.
std::set<Pixel> radiusOneStamps(const std::vector<Pixel>& centres, int size = 64) {
  // Stamps that overlap merge in the set, so the result can be compared directly with
  // opaquePixels. Cells beyond the edges are dropped here just as the brush clips them.
  std::set<Pixel> out;
  for (auto [x, y] : centres) {
    for (Pixel p : {Pixel{x, y}, Pixel{x - 1, y}, Pixel{x, y - 1}}) {
      if (p.first >= 0 && p.second >= 0 && p.first < size && p.second < size) out.insert(p);
    }
  }
  return out;
}

// A cell is covered when dx * dx + dy * dy <= r * r with both offsets in -r..r-1. Radius 2 at (10,
// 10) therefore paints (8, 10) but not (12, 10), and radius 3 at the corner paints (2, 2), since 8
// <= 9.
TEST(RoundBrush, StampFootprints) {
  struct Case {
    int radius, x, y;
    std::set<Pixel> expected;
  };
  const Case cases[] = {
      // Reaches -r but only r - 1 in the positive direction; a cell on the radius is painted.
      {1, 10, 10, {{10, 9}, {9, 10}, {10, 10}}},
      {2,
       10,
       10,
       {{10, 8},
        {9, 9},
        {10, 9},
        {11, 9},
        {8, 10},
        {9, 10},
        {10, 10},
        {11, 10},
        {9, 11},
        {10, 11},
        {11, 11}}},
      // At the corner only the quarter with non-negative coordinates: clipped, never wrapped.
      {3, 0, 0, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
      {1, 63, 0, {{62, 0}, {63, 0}}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh canvas, otherwise the footprints would add up.
    CanvasScene s(revealing());
    s.canvas->SetBrushSize(c.radius);
    s.canvas->DrawCircle(c.x, c.y);
    EXPECT_EQ(opaquePixels(s), c.expected) << "r " << c.radius << " at " << c.x << "," << c.y;
  }
}

// Paint alpha 255 is a special case that restores each pixel's alpha from the clear image. Other
// values, 0 included, are written as they are. Colour bytes must not change in either case,
// although the paint colour differs from the picture's row 20.
TEST(RoundBrush, TheStampWritesOnlyAlpha) {
  // Picture alpha varies with x; colour bytes come from the picture through the enable reset.
  eng::Image picture = canvas_test::knownPicture(40, 40);
  // The ramp lies on the row through the brush centre. Its largest alpha is 6 * 39 = 234, which
  // fits a byte and never equals 255, so a restored alpha cannot be mistaken for the paint's own.
  for (int x = 0; x < 40; ++x) picture.setPixel(x, 20, {1, 2, 3, static_cast<std::uint8_t>(6 * x)});
  struct Case {
    std::uint8_t paintAlpha;
    bool expectClearAlpha;
  };
  for (const Case c : {Case{255, true}, Case{0, false}, Case{77, false}}) {
    CanvasScene s(
        {.picture = eng::Texture::fromImage(picture, "ramp"), .configure = [&](TavrinMasking& m) {
           m.Enable_is = true;
           m.paintColor = {50, 60, 70, c.paintAlpha};
         }});
    const std::vector<std::uint8_t> before = s.canvas->pixels();
    s.canvas->SetBrushSize(5);
    s.canvas->DrawCircle(20, 20);
    // Radius 5 around x = 20 covers 15 to 24: five cells to the left but only four to the right.
    for (int x = 15; x < 25; ++x) {
      const std::size_t at = (20u * 40 + static_cast<std::size_t>(x)) * 4;
      EXPECT_EQ(s.canvas->pixels()[at + 3], c.expectClearAlpha ? 6 * x : c.paintAlpha);
    }
    // The whole canvas is compared, not just the stamped area, so a stray colour write anywhere
    // fails the test.
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (i % 4 != 3) {
        ASSERT_EQ(s.canvas->pixels()[i], before[i]);
      }
    }
  }
}

// The walk passes over div4 positions and stamps the next one, with the start counted as a
// position. With 6, the line from 0 to 20 stamps at 6, 13 and 20. The end gets no stamp of its
// own: going from 30 to 24 with 2 stamps at 28 and 25 only.
TEST(RoundBrush, LineWalksStampOnTheirRhythm) {
  struct Case {
    int x0, y0, x1, y1, div4;
    std::vector<Pixel> stamps;
  };
  const Case cases[] = {
      {0, 5, 20, 5, 6, {{6, 5}, {13, 5}, {20, 5}}},
      {0, 0, 2, 2, 0, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}},  // two steps per diagonal pixel
      {10, 10, 10, 10, 0, {{10, 10}}},  // zero length: the start, on the rhythm of 0 only
      {10, 10, 10, 10, 6, {}},
      {30, 30, 24, 30, 2, {{28, 30}, {25, 30}}},
  };
  for (const Case& c : cases) {
    CanvasScene s(revealing());
    s.canvas->SetBrushSize(1);
    // This must follow SetBrushSize, which derives the spacing from the size and would overwrite
    // the value of the case.
    s.canvas->brushSizeDiv4 = c.div4;
    const int countdown = s.canvas->checkAlphaValue;
    s.canvas->DrawLine(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(opaquePixels(s), radiusOneStamps(c.stamps))
        << c.x0 << "," << c.y0 << " div " << c.div4;
    // The countdown drops by one for each stamp, so it also tells apart stamps that overlap in the
    // pixels.
    EXPECT_EQ(countdown - s.canvas->checkAlphaValue, static_cast<int>(c.stamps.size()));
  }
}

// Both ends truncate to (2, 3), which leaves a line of zero length; it is stamped because size 1
// gives a spacing of 0. Rounding would start at (3, 4) and paint more.
TEST(RoundBrush, TheFloatLineTruncatesEachCoordinate) {
  CanvasScene s(revealing());
  s.canvas->SetBrushSize(1);
  s.canvas->DrawLine(eng::Vec2{2.9f, 3.99f}, eng::Vec2{2.1f, 3.2f});
  EXPECT_EQ(opaquePixels(s), radiusOneStamps({{2, 3}}));
}

// The canvas's own stroke equals the long-way algorithms fed with the positions it hit.
TEST(MouseStroke, PaintsWhatTheLongWayPaintsForTheSamePositions) {
  // One width is a power of two and the other is not, and both must give the same pixels as the
  // plain algorithms.
  for (const int width : {100, 256}) {
    CanvasScene s(
        {.picture = canvas_test::knownTexture(width, 100), .configure = [](TavrinMasking& m) {
           m.paintColor = {0, 0, 0, 255};
         }});
    // The model copies the canvas's state before any input. Its brush size is not set here, so the
    // comparison relies on both starting with the same one.
    literal::Canvas slow;
    slow.texWidth = width;
    slow.texHeight = 100;
    slow.pixels = s.canvas->pixels();
    slow.clearPixels = s.canvas->clearPixels();
    slow.paintAlpha = 255;
    slow.brushSizeDiv4 = s.canvas->brushSizeDiv4;
    const eng::Vec2 path[] = {{30.5f, 40.5f}, {36.2f, 44.7f}, {47.9f, 52.1f}, {61.3f, 49.8f}};
    s.input.mouseDown(s.screenAt(path[0].x, path[0].y));
    s.player.frames(1);
    // The model is fed the position the canvas really hit, not the intended path. A tiny
    // projection error could otherwise truncate to a neighbouring pixel and make the two differ.
    eng::Vec2 old = s.canvas->pixelUV;
    slow.DrawCircle(static_cast<int>(old.x), static_cast<int>(old.y));
    // The frame of the press draws its circle and then a line from the point to itself. Later
    // frames do the same with the previous point as the start.
    slow.DrawLine(static_cast<int>(old.x), static_cast<int>(old.y), static_cast<int>(old.x),
                  static_cast<int>(old.y));
    for (int k = 1; k < 4; ++k) {
      s.input.mouseMove(s.screenAt(path[k].x, path[k].y));
      s.player.frames(1);
      const eng::Vec2 now = s.canvas->pixelUV;
      EXPECT_NEAR(now.x, path[k].x, 0.01f);
      slow.DrawCircle(static_cast<int>(now.x), static_cast<int>(now.y));
      slow.DrawLine(static_cast<int>(old.x), static_cast<int>(old.y), static_cast<int>(now.x),
                    static_cast<int>(now.y));
      old = now;
    }
    EXPECT_EQ(s.canvas->pixels(), slow.pixels) << width;
    // Equal countdowns mean an equal number of stamps, which equal pixels alone would not prove.
    EXPECT_EQ(s.canvas->checkAlphaValue, slow.checkAlphaValue);
    EXPECT_EQ(s.canvas->drawingTexture->image().rgba, s.canvas->pixels());
  }
}

// For the mouse, a frame off the canvas raises wentOutside, and the next hit then starts from
// itself instead of the last position. The brush is kept small so that the stamps at 20 and 50
// cannot reach the probe at 35.
TEST(MouseStroke, LeavingTheCanvasRestartsTheStrokeAtTheReEntryPoint) {
  CanvasScene s(revealing());
  s.canvas->SetBrushSize(2);
  s.input.mouseDown(s.screenAt(10.5f, 30.5f));
  s.player.frames(1);
  s.input.mouseMove(s.screenAt(20.5f, 30.5f));
  s.player.frames(1);
  s.input.mouseMove({350, 200});  // off the nail
  s.player.frames(1);
  EXPECT_TRUE(s.canvas->wentOutside);
  s.input.mouseMove(s.screenAt(50.5f, 30.5f));
  s.player.frames(1);
  s.input.mouseUp(s.screenAt(50.5f, 30.5f));
  s.player.frames(1);
  EXPECT_FALSE(s.canvas->wentOutside);
  EXPECT_NE(s.alphaAt(15, 30), 0);  // joined while on the canvas
  EXPECT_EQ(s.alphaAt(35, 30), 0);  // not across the gap
  EXPECT_NE(s.alphaAt(50, 30), 0);
}

// A press must forget where the last stroke ended. Pixel 35 lies between the two strokes and would
// be painted if they were joined.
TEST(MouseStroke, ANewStrokeNeverJoinsTheLastOne) {
  CanvasScene s(revealing());
  s.canvas->SetBrushSize(2);
  s.mouseStroke({{10.5f, 10.5f}, {20.5f, 10.5f}});
  s.mouseStroke({{50.5f, 10.5f}, {55.5f, 10.5f}});
  EXPECT_NE(s.alphaAt(20, 10), 0);
  EXPECT_EQ(s.alphaAt(35, 10), 0);
  EXPECT_NE(s.alphaAt(50, 10), 0);
}

// Touch differs from the mouse: leaving the canvas does not raise wentOutside, so the finger keeps
// its last position at 20 and the line to 50 crosses pixel 35.
TEST(TouchStroke, AFingerThatSlidesOffAndBackIsJoinedAcrossTheGap) {
  CanvasScene s(revealing([](TavrinMasking& m) { m.enableTouch = true; }));
  s.canvas->SetBrushSize(2);
  s.input.touchDown(0, s.screenAt(10.5f, 30.5f));
  s.player.frames(1);
  s.input.touchMove(0, s.screenAt(20.5f, 30.5f));
  s.player.frames(1);
  s.input.touchMove(0, {350, 200});
  s.player.frames(1);
  EXPECT_FALSE(s.canvas->wentOutside);
  s.input.touchMove(0, s.screenAt(50.5f, 30.5f));
  s.player.frames(1);
  s.input.touchUp(0, s.screenAt(50.5f, 30.5f));
  s.player.frames(2);
  EXPECT_NE(s.alphaAt(35, 30), 0);
  EXPECT_FALSE(s.canvas->wasTouching);
}

// Id 25 lies beyond the stroke slots and id 19 still has one. The finger is seen in more than one
// frame, yet the warning must come only once, and a valid finger must still paint afterwards.
TEST(TouchStroke, FingerIdsWithoutASlotAreIgnoredWithOneWarning) {
  CanvasScene s(revealing([](TavrinMasking& m) { m.enableTouch = true; }));
  s.canvas->SetBrushSize(2);
  s.input.touchDown(25, s.screenAt(10.5f, 10.5f));
  s.player.frames(1);
  s.input.touchMove(25, s.screenAt(12.5f, 10.5f));
  s.player.frames(1);
  EXPECT_TRUE(opaquePixels(s).empty());
  EXPECT_EQ(Log::count(msg::TouchWithoutStrokeSlot, {25}), 1);
  EXPECT_EQ(Log::count(eng::LogLevel::Warning), 2);  // with the connected-strokes warning
  s.input.touchUp(25, s.screenAt(12.5f, 10.5f));
  s.player.frames(1);
  s.input.touchDown(19, s.screenAt(40.5f, 40.5f));
  s.player.frames(1);
  EXPECT_NE(s.alphaAt(40, 40), 0);
}

TEST(PointerInput, UIBlocksPaintingForTheWholeFrame) {
  for (const bool touch : {false, true}) {
    CanvasScene s(revealing([touch](TavrinMasking& m) { m.enableTouch = touch; }));
    // A button over the left half of the nail (screen x 100..200).
    s.canvas->SetBrushSize(2);
    // The button ends at screen x 200. Canvas x 10.5 lands near 133 and is covered by it, while
    // 50.5 lands near 258 and is free.
    eng::UIButton* button = &canvas_test::addUIButton(s.engine, 100, 100, 100, 200);
    const eng::Vec2 onButton = s.screenAt(10.5f, 30.5f);
    if (touch) {
      s.input.touchDown(0, onButton);
      s.player.frames(1);
      s.input.touchUp(0, onButton);
    } else {
      s.input.mouseDown(onButton);
      s.player.frames(1);
      s.input.mouseUp(onButton);
    }
    s.player.frames(1);
    EXPECT_TRUE(opaquePixels(s).empty()) << touch;
    // A press on the nail paints; while a UI element is selected, nothing does.
    const eng::Vec2 onNail = s.screenAt(50.5f, 30.5f);
    if (touch) {
      s.input.touchDown(0, onNail);
    } else {
      s.input.mouseDown(onNail);
    }
    s.player.frames(1);
    EXPECT_NE(s.alphaAt(50, 30), 0);
    // The press that has just painted goes on, and the pointer is not over the button. The
    // selection alone has to block it.
    s.engine.ui().eventSystem()->setSelected(&button->gameObject());
    const eng::Vec2 further = s.screenAt(60.5f, 50.5f);
    if (touch) {
      s.input.touchMove(0, further);
    } else {
      s.input.mouseMove(further);
    }
    s.player.frames(1);
    EXPECT_EQ(s.alphaAt(60, 50), 0) << touch;
  }
}

// The button covers the whole nail, yet the stroke paints: the check for UI needs an event system
// and must treat a missing one as no UI.
TEST(PointerInput, WithoutAnEventSystemNothingCountsAsUI) {
  CanvasSceneOptions o = revealing();
  o.eventSystem = false;
  CanvasScene s(o);
  canvas_test::addUIButton(s.engine, 100, 100, 200, 200);
  s.mouseStroke({{20.5f, 20.5f}});
  EXPECT_NE(s.alphaAt(20, 20), 0);
}

TEST(PointerInput, ModesWithoutPixelsOnlyMarkTheTextureForUpload) {
  for (DrawMode mode : {DrawMode::Pattern, DrawMode::FloodFill, DrawMode::Eraser}) {
    CanvasScene s(revealing([mode](TavrinMasking& m) {
      m.drawMode = mode;
      // Real-time upload is off and the next allowed upload is far in the future, so no upload can
      // take place before the mark is read.
      m.realTimeTexUpdate = false;
      m.nextTextureUpdate = 1e9f;
    }));
    const std::vector<std::uint8_t> before = s.canvas->pixels();
    s.input.mouseDown(s.screenAt(20.5f, 20.5f));
    s.player.frames(1);
    EXPECT_TRUE(s.canvas->textureNeedsUpdate);
    EXPECT_EQ(s.canvas->pixels(), before);
  }
}

// Frames do not fall exactly on multiples of 0.1 s, and an upload waits for the first frame that
// is late enough. One second therefore gives 8 to 10 uploads.
TEST(PointerInput, ThrottledUploadsComeAtMostEveryUpdateSpeed) {
  CanvasScene s(revealing([](TavrinMasking& m) {
    m.realTimeTexUpdate = false;
    m.textureUpdateSpeed = 0.1f;
  }));
  s.canvas->SetBrushSize(1);
  s.input.mouseDown(s.screenAt(2.5f, 30.5f));
  // What the renderer receives: the bytes it uploads, and the pixels as they were then.
  const eng::Texture& texture = *s.canvas->drawingTexture;
  std::vector<float> uploadTimes;
  // Start-up has already sent bytes, so counting begins from here and only uploads made during the
  // stroke are recorded.
  std::uint64_t sent = texture.uploadedBytes;
  std::vector<std::uint8_t> shown = s.canvas->pixels();
  for (int frame = 0; frame < 60; ++frame) {  // one second of painting, a new pixel each frame
    s.input.mouseMove(s.screenAt(2.5f + static_cast<float>(frame), 30.5f));
    s.player.frames(1);
    if (texture.uploadedBytes != sent) {
      uploadTimes.push_back(s.engine.time());
      sent = texture.uploadedBytes;
      shown = s.canvas->pixels();
    }
  }
  ASSERT_GE(uploadTimes.size(), 8u);
  ASSERT_LE(uploadTimes.size(), 10u);
  for (std::size_t k = 1; k < uploadTimes.size(); ++k) {
    // The small tolerance absorbs rounding in the float clock.
    EXPECT_GT(uploadTimes[k] - uploadTimes[k - 1], 0.1f - 1e-4f);
  }
  // Pixels painted since the last upload wait for the next allowed frame: not even marked.
  EXPECT_NE(shown, s.canvas->pixels());
  EXPECT_FALSE(texture.hasPendingUpload());
  EXPECT_TRUE(s.canvas->textureNeedsUpdate);
}

// Real-time mode does not wait for an interval: the byte count has to grow in each frame, with
// nothing left pending at its end.
TEST(PointerInput, RealTimeUploadsEveryPaintingFrame) {
  CanvasScene s(revealing());
  const eng::Texture& texture = *s.canvas->drawingTexture;
  s.input.mouseDown(s.screenAt(20.5f, 20.5f));
  for (int frame = 0; frame < 5; ++frame) {
    const std::uint64_t sent = texture.uploadedBytes;
    s.input.mouseMove(s.screenAt(20.5f + 4.0f * static_cast<float>(frame), 20.5f));
    s.player.frames(1);
    EXPECT_GT(texture.uploadedBytes, sent) << frame;
    EXPECT_FALSE(texture.hasPendingUpload());
  }
}

TEST(PointerInput, TheStopFlagHaltsInputAndUploads) {
  CanvasScene s(revealing());
  // This has to come after the scene is built, since start-up clears the flag.
  TavrinMasking::stopTouch = true;
  s.canvas->TotalPainted = 12;
  s.mouseStroke({{20.5f, 20.5f}});
  EXPECT_TRUE(opaquePixels(s).empty());
  // The static total still follows TotalPainted while the stop is set, so the flag halts painting
  // but not this copy.
  EXPECT_EQ(TavrinMasking::total_paint, 12);
}

// The press off the canvas ends only its own frame. The button stays down, and the next frame
// paints once the pointer is over the nail.
TEST(PointerInput, TheLockAreaEndsTheFrameOnAPressOffTheCanvas) {
  CanvasScene s(revealing([](TavrinMasking& m) { m.useLockArea = true; }));
  s.input.mouseDown({350, 200});
  s.player.frames(1);
  s.input.mouseMove(s.screenAt(20.5f, 20.5f));
  s.player.frames(1);
  EXPECT_NE(s.alphaAt(20, 20), 0);  // the round brush ignores the lock mask
}

TEST(PointerInput, FollowingAnObjectAimsAtItInsteadOfThePointer) {
  CanvasScene s(revealing([](TavrinMasking& m) { m.isFollowObject = true; }));
  eng::GameObject& brush = s.engine.createObject("brush tip");
  brush.transform().setPosition({0.5f, -0.5f, 0});  // canvas pixel (48, 16)
  s.canvas->objectToFollow = &brush.transform();
  // The pointer is far from the nail and supplies only the pressed state. The aim comes from the
  // object: on the 2 x 2 quad, (0.5 + 1) / 2 * 64 = 48 and (-0.5 + 1) / 2 * 64 = 16.
  s.input.mouseDown({5, 5});
  s.player.frames(1);
  EXPECT_NE(s.alphaAt(48, 16), 0);
}

// A canvas does not check that the hit object is its own. It takes the texture coordinate of the
// nearest hit, so this one paints pixel (30, 30) too, both canvases being 64 x 64.
TEST(PointerInput, EveryCanvasPaintsAtTheNearestHitsTextureCoordinate) {
  CanvasScene s(revealing());
  // A second canvas on a nail far off screen: it paints where the first nail is hit.
  TavrinMasking* other = nullptr;
  eng::GameObject& far = canvas_test::addNailQuad(
      s.engine, eng::Texture::fromImage(eng::Image::filled(64, 64, {1, 1, 1, 255}), "far"),
      {50, 0, 0});
  other = &far.addComponent<TavrinMasking>();
  other->paintColor = {0, 0, 0, 255};
  s.mouseStroke({{30.5f, 30.5f}});
  EXPECT_NE(s.alphaAt(30, 30), 0);
  EXPECT_NE(other->pixels()[(30u * 64 + 30) * 4 + 3], 0);
}

// Both ends snap down to multiples of 8: (5, 5) becomes (0, 0) and (21, 13) becomes (16, 8). The
// pixels are written on release, not while the finger moves.
TEST(LineMode, TouchLinesEndOnTheGridWhenSnapping) {
  CanvasScene s(revealing([](TavrinMasking& m) {
    m.enableTouch = true;
    m.drawMode = DrawMode::ShapeLines;
    m.snapLinesToGrid = true;
    m.gridResolution = 8;  // 64 / 8: cells of 8 pixels
  }));
  s.canvas->SetBrushSize(1);
  ASSERT_EQ(s.canvas->gridSize, 8);
  s.input.touchDown(0, s.screenAt(5.5f, 5.5f));
  s.player.frames(1);
  s.input.touchMove(0, s.screenAt(21.7f, 13.2f));
  s.player.frames(1);
  EXPECT_TRUE(opaquePixels(s).empty());  // only a preview while held
  s.input.touchUp(0, s.screenAt(21.7f, 13.2f));
  s.player.frames(2);
  literal::Canvas expected;
  // Size 1 gives the canvas a spacing of 0, so the model must report each position of the walk as
  // a stamp. It needs no pixel buffers, because WalkLine only hands the positions to the callback.
  expected.brushSizeDiv4 = 0;
  std::vector<Pixel> stamps;
  expected.WalkLine(0, 0, 16, 8, [&](int x, int y) { stamps.emplace_back(x, y); });
  EXPECT_EQ(opaquePixels(s), radiusOneStamps(stamps));
}

TEST(LineMode, MouseLinesAreAQuarterBrushLongerThanThePreviewAtEachEnd) {
  CanvasScene s(revealing([](TavrinMasking& m) { m.drawMode = DrawMode::ShapeLines; }));
  // A quarter brush is 3 pixels along the direction from the first click (10, 30) to the
  // release at (50.5, 30.5), truncated: 2 along x, 0 along y.
  s.canvas->SetBrushSize(12);
  // The half pixel in y tilts the direction slightly, so its x part is just under 3 and truncates
  // to 2. The line then runs from 10 - 2 = 8 to 50 + 2 = 52.
  s.mouseStroke({{10.5f, 30.5f}, {50.5f, 30.5f}});
  literal::Canvas expected;
  expected.texWidth = expected.texHeight = 64;
  expected.pixels = std::vector<std::uint8_t>(64 * 64 * 4, 0);
  expected.clearPixels = s.canvas->clearPixels();
  expected.paintAlpha = 255;
  expected.SetBrushSize(12);
  expected.DrawLine(8, 30, 52, 30);
  // The model starts with black colour bytes while the canvas keeps the picture's, so only the
  // alpha bytes can be compared.
  for (std::size_t i = 3; i < expected.pixels.size(); i += 4) {
    ASSERT_EQ(s.canvas->pixels()[i], expected.pixels[i]) << i / 4;
  }
}

TEST(LineMode, ThePreviewFollowsThePointerAndIsParkedAfterTheLine) {
  eng::LineRenderer* lineRenderer = nullptr;
  CanvasScene s(revealing([&](TavrinMasking& m) {
    m.drawMode = DrawMode::ShapeLines;
    m.paintColor = {255, 0, 0, 255};
    // The scene's line renderer and marker template.
    lineRenderer = &m.gameObject().addComponent<eng::LineRenderer>();
    eng::GameObject& marker = m.engine().createObject("marker");
    marker.addComponent<eng::SpriteRenderer>();
    m.previewLineCircle = &marker;
  }));
  const eng::LineRenderer& line = *lineRenderer;
  ASSERT_NE(s.canvas->previewLineCircleStart, nullptr);
  ASSERT_NE(s.canvas->previewLineCircleEnd, nullptr);
  EXPECT_EQ(line.startColor, (eng::Color{1, 0, 0, 1}));
  // The width is twice the default brush size of 24, and the colour above is the paint colour
  // scaled from 0..255 to 0..1.
  EXPECT_FLOAT_EQ(line.startWidth, 48);
  EXPECT_FLOAT_EQ(s.canvas->previewLineCircleEnd->transform().localScale().x, 24 * 0.8f);
  s.input.mouseDown(s.screenAt(16.5f, 48.5f));
  s.player.frames(1);
  s.input.mouseMove(s.screenAt(48.5f, 16.5f));
  s.player.frames(1);
  // Pixel (16, 48) of 64 on a 2 x 2 quad is world (-0.5, 0.5).
  EXPECT_NEAR(line.positions[0].x, -0.5f, 1e-5f);
  // The fraction of the pixel is dropped before the conversion: 48 / 32 - 1 is exactly 0.5, while
  // 48.5 would miss the tolerance.
  EXPECT_NEAR(line.positions[0].y, 0.5f, 1e-5f);
  EXPECT_NEAR(line.positions[1].x, 0.5f, 1e-5f);
  EXPECT_NEAR(s.canvas->previewLineCircleEnd->transform().position().y, -0.5f, 1e-5f);
  EXPECT_TRUE(s.canvas->haveStartedLine);
  s.input.mouseUp(s.screenAt(48.5f, 16.5f));
  s.player.frames(1);
  EXPECT_FALSE(s.canvas->haveStartedLine);
  // After the line is drawn, the preview is moved far out of view instead of being destroyed, so
  // the next line can use the same objects.
  EXPECT_EQ(line.positions[1], (eng::Vec3{99999, 99999, 99999}));
  EXPECT_EQ(s.canvas->previewLineCircleStart->transform().position(),
            (eng::Vec3{99999, 99999, 99999}));
  EXPECT_FALSE(opaquePixels(s).empty());
}

}  // namespace
