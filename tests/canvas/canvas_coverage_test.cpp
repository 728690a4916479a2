// Coverage: the percentage every 30th stamp, both completion rules, and the kept count against a
// full scan.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "canvas/canvas_messages.h"
#include "literal_canvas.h"
#include "support/canvas_fixture.h"

namespace {

using canvas_test::CanvasScene;
using canvas_test::CanvasSceneOptions;
using eng::Log;

// Checks how the share of transparent pixels is measured and what follows from it. Stamps run down
// a countdown; on every 30th, if a listener is subscribed, transparent minus opaque pixels become
// a percentage from -100 to 100, which is handed to the listeners and may complete the canvas and
// reset its image. One recorder keeps those percentages with TotalPainted as it stood at the call,
// the other keeps the pixels seen when completion is announced. The last test compares the running
// count with a full scan after random operations.
struct Listener {
  explicit Listener(TavrinMasking* c) : canvas(c) {}
  TavrinMasking* canvas;
  std::vector<float> seen;
  std::vector<float> totalBefore;  // TotalPainted as the listener sees it
  void koibnaam(float precentage) {
    seen.push_back(precentage);
    totalBefore.push_back(canvas->TotalPainted);
  }
  void other(float) {}
};

// Copies the whole buffer when called, so a test can tell whether the picture was restored before
// the effects ran.
struct Effects {
  explicit Effects(TavrinMasking* c) : canvas(c) {}
  TavrinMasking* canvas;
  int runs = 0;
  std::vector<std::uint8_t> pixelsSeen;
  void run() {
    ++runs;
    pixelsSeen = canvas->pixels();
  }
};

// A size x size canvas over a fully opaque picture.
CanvasSceneOptions opaque(int size, std::function<void(TavrinMasking&)> configure) {
  CanvasSceneOptions o;
  o.picture = eng::Texture::fromImage(eng::Image::filled(size, size, {9, 8, 7, 255}), "opaque");
  o.configure = std::move(configure);
  return o;
}

// A call counts as a stamp even where it changes no pixel, so tests use it over settled pixels to
// reach the next count.
void stamps(TavrinMasking& canvas, int n, int x = 5, int y = 5) {
  for (int k = 0; k < n; ++k) canvas.DrawCircle(x, y);
}

TEST(Coverage, ThePercentageIsTheShareOfTransparentMinusOpaquePixels) {
  // The known 100 x 100 picture has its left quarter, 2,500 pixels, transparent.
  CanvasScene s({.configure = [](TavrinMasking& m) {
    m.Enable_is = true;
    m.paintColor = {0, 0, 0, 255};
    m.Complete = -60;
  }});
  Listener l(s.canvas);
  s.canvas->OnPrecentageAlphaChange.add(&l, &Listener::koibnaam);
  stamps(*s.canvas, 30, 60, 60);  // revealing what is already shown changes nothing
  ASSERT_EQ(l.seen.size(), 1u);
  // 2,500 transparent minus 7,500 opaque is -5,000, or -50 % of 10,000 pixels. The reveal
  // threshold of -60 is not reached.
  EXPECT_EQ(l.seen[0], -50);
  EXPECT_EQ(s.canvas->TotalPainted, -50);
  EXPECT_EQ(l.totalBefore[0], 34);  // listeners run before TotalPainted changes
}

TEST(Coverage, CountsRunOnEvery30thStamp) {
  CanvasScene s(opaque(32, [](TavrinMasking& m) { m.Complete = 1000; }));  // hiding: never done
  Listener l(s.canvas);
  s.canvas->OnPrecentageAlphaChange.add(&l, &Listener::koibnaam);
  struct Step {
    int stamps;
    std::size_t counts;
  };
  // Steps of 29 and 1 pin the count to the 30th stamp itself, and the second pair shows that the
  // countdown starts over after a count.
  for (const Step step : {Step{29, 0}, Step{1, 1}, Step{29, 1}, Step{1, 2}}) {
    stamps(*s.canvas, step.stamps);
    EXPECT_EQ(l.seen.size(), step.counts);
  }
  // Line stamps count as stamps; enabling does not restart the countdown.
  s.canvas->SetBrushSize(4);        // a stamp every second step
  // The stamps at x = 32, 34, 36 and 38 are centred past the edge of the 32-pixel canvas and still
  // count. Without them the third count below would come too late.
  s.canvas->DrawLine(0, 0, 39, 0);  // 20 stamps
  EXPECT_EQ(l.seen.size(), 2u);
  s.nail->setActive(false);
  // Had enabling restarted the countdown at 30, the ten stamps below would not reach a count.
  s.nail->setActive(true);
  s.canvas->DrawLine(0, 0, 19, 0);  // 10 more make the 90th
  EXPECT_EQ(l.seen.size(), 3u);
}

TEST(Coverage, RevealCompletesAtOrBelowTheThresholdAndRestoresThePicture) {
  // 40 x 40 = 1,600 pixels, starting transparent. At most a quarter (400) still transparent
  // means p <= -50.
  struct Case {
    int opaqued;
    bool completes;
  };
  // With 1,199 opaque pixels the balance is (401 - 1199) / 1600 = -49.875 %, just short of -50.
  // With 1,200 it is (400 - 1200) / 1600 = -50 %, which is enough.
  for (const Case c : {Case{1199, false}, Case{1200, true}, Case{1300, true}}) {
    Log::clear();
    CanvasScene s(opaque(40, [](TavrinMasking& m) {
      m.paintColor = {9, 8, 7, 255};
      m.Complete = -50;
    }));
    Listener l(s.canvas);
    Effects effects(s.canvas);
    s.canvas->OnPrecentageAlphaChange.add(&l, &Listener::koibnaam);
    s.canvas->RevealCompleted.add(&effects, &Effects::run);
    // Fills row by row without moving the countdown, so the single count comes after the exact
    // number of pixels is in place.
    for (int p = 0; p < c.opaqued; ++p) s.canvas->DrawPoint(p % 40, p / 40);  // no stamps
    stamps(*s.canvas, 30, 2, 2);  // over pixels already opaque
    ASSERT_EQ(l.seen.size(), 1u);
    EXPECT_EQ(s.canvas->completed, c.completes) << c.opaqued;
    EXPECT_EQ(Log::count(msg::RevealDone), c.completes ? 1 : 0);
    EXPECT_EQ(effects.runs, c.completes ? 1 : 0);
    if (c.completes) {
      EXPECT_EQ(effects.pixelsSeen, s.canvas->clearPixels());  // restored before the effects
      // The reset reaches the texture as well, with no separate upload call.
      EXPECT_EQ(s.canvas->drawingTexture->image().rgba, s.canvas->clearPixels());
    }
  }
}

TEST(Coverage, HideCompletesAtOrAboveTheThresholdAndClearsEverything) {
  // Complete = 80: at least 90 % transparent, 1,440 of 1,600 pixels.
  struct Case {
    int hidden;
    bool completes;
  };
  // 1,439 hidden pixels give (1439 - 161) / 1600 = 79.875 %, and 1,440 give (1440 - 160) / 1600 =
  // 80 %.
  for (const Case c : {Case{1439, false}, Case{1440, true}}) {
    Log::clear();
    CanvasScene s(opaque(40, [](TavrinMasking& m) {
      m.Enable_is = true;
      m.paintColor = {0, 0, 0, 0};
      m.Complete = 80;
    }));
    Listener l(s.canvas);
    Effects effects(s.canvas);
    s.canvas->OnPrecentageAlphaChange.add(&l, &Listener::koibnaam);
    s.canvas->RevealCompleted.add(&effects, &Effects::run);
    // At size 1 the stamps in the corner stay on a pixel that is already hidden, so they do not
    // add to the number under test.
    s.canvas->SetBrushSize(1);
    for (int p = 0; p < c.hidden; ++p) s.canvas->DrawPoint(p % 40, p / 40);
    stamps(*s.canvas, 30, 0, 0);
    EXPECT_EQ(s.canvas->completed, c.completes);
    EXPECT_EQ(Log::count(msg::HideDone), c.completes ? 1 : 0);
    EXPECT_EQ(s.transparentPixels(), c.completes ? 1600 : c.hidden);
    EXPECT_EQ(effects.runs, 0);  // the hide rule has no effects beyond the canvas
  }
}

// The 90 stamps would make three counts, but without a listener no percentage is acted on, even
// though a fully revealed canvas is well past the threshold of 0.
TEST(Coverage, WithoutAListenerACanvasNeverCompletes) {
  for (const bool shown : {true, false}) {
    CanvasScene s(opaque(16, [shown](TavrinMasking& m) {
      m.Enable_is = shown;
      m.paintColor = {0, 0, 0, 255};
      m.Complete = 0;
    }));
    // The farthest corner is about 11.3 pixels from (8, 8), so one stamp of this size covers the
    // whole canvas.
    s.canvas->SetBrushSize(20);
    stamps(*s.canvas, 90, 8, 8);  // reveals everything
    EXPECT_FALSE(s.canvas->completed);
    // TotalPainted keeps its starting value, which depends on Enable_is.
    EXPECT_EQ(s.canvas->TotalPainted, shown ? 34 : 94);
    EXPECT_EQ(Log::count(msg::RevealDone), 0);
  }
}

TEST(Coverage, ACompletedCanvasKeepsPaintingAndCountingButCompletesOnce) {
  CanvasScene s(opaque(16, [](TavrinMasking& m) {
    m.paintColor = {0, 0, 0, 255};
    m.Complete = 0;
  }));
  Listener l(s.canvas);
  Effects effects(s.canvas);
  s.canvas->OnPrecentageAlphaChange.add(&l, &Listener::koibnaam);
  s.canvas->RevealCompleted.add(&effects, &Effects::run);
  s.canvas->SetBrushSize(20);
  stamps(*s.canvas, 30, 8, 8);
  ASSERT_TRUE(s.canvas->completed);
  // Paint some of it away again with another alpha, then count twice more.
  s.canvas->SetPaintColor({0, 0, 0, 0});
  s.canvas->SetBrushSize(2);
  // Two more counts fall within these 60 stamps, which makes three with the one that completed the
  // canvas.
  stamps(*s.canvas, 60, 8, 8);
  EXPECT_EQ(s.alphaAt(8, 8), 0);
  EXPECT_EQ(l.seen.size(), 3u);
  // Hidden pixels lift the balance above the -100 of a fully revealed canvas.
  EXPECT_GT(l.seen[2], -100);
  EXPECT_EQ(s.canvas->TotalPainted, l.seen[2]);
  EXPECT_EQ(Log::count(msg::RevealDone), 1);
  EXPECT_EQ(Log::count(msg::HideDone), 0);
  EXPECT_EQ(effects.runs, 1);
}

TEST(CoverageListeners, UnsubscribingRemovesTheSameObjectAndMethodOnly) {
  CanvasScene s(opaque(16, [](TavrinMasking& m) { m.Complete = 1000; }));
  Listener a(s.canvas), b(s.canvas);
  onAlphaChange& event = s.canvas->OnPrecentageAlphaChange;
  event.add(&a, &Listener::koibnaam);
  event.add(&b, &Listener::koibnaam);
  // A second subscription of the same pair is not merged with the first, so this listener is
  // called twice per count.
  event.add(&a, &Listener::koibnaam);
  event.remove(&b, &Listener::other);  // never subscribed: ignored
  stamps(*s.canvas, 30);
  EXPECT_EQ(a.seen.size(), 2u);
  EXPECT_EQ(b.seen.size(), 1u);
  // Takes away one of the two subscriptions, so the next count adds one call: 2 + 1 = 3.
  event.remove(&a, &Listener::koibnaam);
  event.remove(&b, &Listener::koibnaam);
  stamps(*s.canvas, 30);
  EXPECT_EQ(a.seen.size(), 3u);
  EXPECT_EQ(b.seen.size(), 1u);
  event.remove(&a, &Listener::koibnaam);
  EXPECT_TRUE(event.empty());
  // The area event takes listeners and is never raised.
  struct Area {
    int calls = 0;
    void painted(int, int, float, eng::Vec3) { ++calls; }
  } area;
  s.canvas->AreaPaintedEvent.add(&area, &Area::painted);
  stamps(*s.canvas, 60);
  EXPECT_EQ(area.calls, 0);
}

// The kept transparent count equals a full scan after any mix of painting, resets and listener
// changes.
TEST(CoverageProperty, TheKeptCountMatchesAFullScan) {
  // Resets restore the picture where there is one and write the clear colour where there is none,
  // so both kinds of canvas are run, wide and narrow.
  const struct {
    bool withPicture;
    int width, height;
  } canvases[] = {{true, 70, 50}, {false, 80, 80}, {true, 256, 40}, {false, 256, 30}};
  for (const auto& canvas : canvases) {
    const bool withPicture = canvas.withPicture;
    CanvasSceneOptions o;
    o.screenWidth = canvas.width;  // the plain canvas takes the screen size
    o.screenHeight = canvas.height;
    o.picture = withPicture ? canvas_test::knownTexture(canvas.width, canvas.height) : nullptr;
    o.configure = [](TavrinMasking& m) {
      m.customBrushes = {canvas_test::knownTexture(9, 6)};
      m.clearColor = {1, 2, 3, 0};
    };
    CanvasScene s(o);
    TavrinMasking& c = *s.canvas;
    Listener l(&c);
    c.completed = true;  // keep completion from resetting the canvas behind the property's back
    // Fixed seeds give the same operations on each run, so a failure can be repeated.
    std::mt19937 rng(withPicture ? 1 : 2);
    // Reaches ten pixels past both edges: for a size of 70 the result runs from -10 to 79.
    const auto coord = [&](int size) { return static_cast<int>(rng() % (size + 20)) - 10; };
    bool subscribed = false;
    int checks = 0;
    for (int op = 0; op < 400; ++op) {
      const std::uint8_t alphas[] = {255, 0, 128};
      c.paintColor = {0, 0, 0, alphas[rng() % 3]};
      switch (rng() % 10) {
        case 0:
          c.SetBrushSize(1 + static_cast<int>(rng() % 12));
          break;
        case 1:
          c.DrawLine(coord(c.texWidth), coord(c.texHeight), coord(c.texWidth), coord(c.texHeight));
          break;
        case 2:
          c.drawMode = DrawMode::CustomBrush;
          // The weak setting moves alpha by a factor of 0.0255 per stamp; the strong one, 3.825,
          // overshoots and is held at the byte range.
          c.brushAlphaStrength = (rng() % 2) ? 0.01f : 1.5f;
          c.DrawCustomBrush(coord(c.texWidth), coord(c.texHeight));
          break;
        case 3:
          c.EraseWithImage(coord(c.texWidth), coord(c.texHeight));
          break;
        case 4:
          c.DrawPoint(coord(c.texWidth), coord(c.texHeight));
          break;
        case 5: {
          const int pick = static_cast<int>(rng() % 4);
          if (pick == 0) c.ClearImage();
          if (pick == 1) c.ClearImageWithImage();
          if (pick == 2) c.ClearImageWithAlphaZero();
          if (pick == 3) {
            c.Enable_is = rng() % 2 != 0;
            s.nail->setActive(false);
            s.nail->setActive(true);
            // Set again after re-enabling, so that a later count cannot complete the canvas and
            // reset it.
            c.completed = true;
          }
          break;
        }
        case 6:
          // Leaves the listener off for stretches while painting goes on. The first check after it
          // returns shows whether the count is still right.
          if (subscribed) {
            c.OnPrecentageAlphaChange.remove(&l, &Listener::koibnaam);
          } else {
            c.OnPrecentageAlphaChange.add(&l, &Listener::koibnaam);
          }
          subscribed = !subscribed;
          break;
        // Three of the ten draws, 7 to 9, end here, which makes circles the most frequent
        // operation.
        default:
          c.DrawCircle(coord(c.texWidth), coord(c.texHeight));
          break;
      }
      if (!subscribed) continue;
      const std::size_t before = l.seen.size();
      // Puts the countdown one step from its end, so the call below counts at once instead of
      // after up to 30 stamps.
      c.checkAlphaValue = 1;
      c.CheckAlphaPrecentage();
      ASSERT_EQ(l.seen.size(), before + 1);
      // Worked out afresh from the whole buffer and compared exactly, so a count that is off by
      // one pixel fails.
      const float expected =
          literal::Canvas::Percentage(literal::Canvas::CountBalance(c.pixels()), c.pixels().size());
      ASSERT_EQ(l.seen.back(), expected) << "after operation " << op;
      ++checks;
    }
    // Keeps the test from passing on almost no comparisons if the listener is mostly off.
    EXPECT_GT(checks, 100);
  }
}

}  // namespace
