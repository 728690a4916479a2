// The fast pixel kernels against the long-way algorithms, over random canvases and brushes: every
// byte must match, and every returned count change must match a full recount.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "canvas/kernels/brush_image_stamp.h"
#include "canvas/kernels/circle_stamp.h"
#include "canvas/kernels/line_walk.h"
#include "canvas/kernels/pixel_ops.h"
#include "canvas/kernels/transparent_count.h"
#include "literal_canvas.h"

namespace {

using namespace canvas::kernels;

// Alpha bytes get a second pass, because a plain random byte is 0 or 255 only about once in 256
// each, and the counts under test turn on alpha 0. With zeroAlphaPercent 30, about 30 pixels in
// 100 become 0 and 30% of the other 70, about 21, become 255; the rest keep their random alpha. At
// 100 every alpha is 0; at 0 a few may still be 0 by chance.
std::vector<std::uint8_t> randomBytes(std::mt19937& rng, std::size_t n, int zeroAlphaPercent) {
  std::vector<std::uint8_t> v(n);
  std::uniform_int_distribution<int> byte(0, 255), percent(0, 99);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(byte(rng));
  for (std::size_t i = 3; i < n; i += 4) {
    if (percent(rng) < zeroAlphaPercent)
      v[i] = 0;
    else if (percent(rng) < 30)
      v[i] = 255;
  }
  return v;
}

// The same canvas twice: slow is painted by the reference and fast by the kernel, from equal
// starting bytes.
struct Pair {
  literal::Canvas slow;
  std::vector<std::uint8_t> fast;
  CircleFootprint circle;

  // Only the painted pixels belong to the kernel's side; the clear picture and lock mask are lent
  // by slow, with null for an absent one. The view holds raw pointers into the vectors, so tests
  // build it at the call, after any mask has been filled in.
  CanvasBuffers view() {
    return {slow.texWidth, slow.texHeight, fast.data(),
            slow.hasClearImage() ? slow.clearPixels.data() : nullptr,
            slow.lockMaskPixels.empty() ? nullptr : slow.lockMaskPixels.data()};
  }
  std::int64_t transparentNow() const { return countTransparent(fast.data(), fast.size()); }
};

Pair randomCanvas(std::mt19937& rng, int w, int h, bool withClear) {
  Pair p;
  p.slow.texWidth = w;
  p.slow.texHeight = h;
  const auto n = static_cast<std::size_t>(w) * h * 4;
  p.slow.pixels = randomBytes(rng, n, 30);
  if (withClear) p.slow.clearPixels = randomBytes(rng, n, 20);
  // Clear alpha 0 or 200 lets a stamp that restores the plain clear colour either add transparent
  // pixels or remove them.
  p.slow.clearColor[3] = static_cast<std::uint8_t>(rng() % 2 ? 0 : 200);
  p.fast = p.slow.pixels;
  return p;
}

// Paint alpha 255 means "restore the clear alpha", not "write 255", so the flag is set and the
// clear colour's alpha goes along for canvases without a clear picture. Other values, 0 included,
// are themselves the alpha to paint.
PaintAlpha paintFor(const literal::Canvas& c) {
  if (c.paintAlpha == 255) return {true, c.clearColor[3]};
  return {false, c.paintAlpha};
}

const int kSizes[][2] = {{1, 1}, {3, 5}, {7, 2}, {37, 29}, {64, 64}, {130, 17}};

TEST(CircleStampKernel, MatchesTheCellLoopAndItsCountChange) {
  std::mt19937 rng(11);
  for (const auto& size : kSizes) {
    for (int trial = 0; trial < 60; ++trial) {
      Pair p = randomCanvas(rng, size[0], size[1], trial % 3 != 0);
      // A radius of 100 makes the disc wider than the widest canvas, 130 pixels; the other trials
      // use 1 to 40.
      const int radius = trial % 10 == 0 ? 100 : 1 + static_cast<int>(rng() % 40);
      p.slow.SetBrushSize(radius);
      p.circle.setRadius(radius);
      const std::uint8_t alphas[] = {255, 0, static_cast<std::uint8_t>(rng() % 256)};
      p.slow.paintAlpha = alphas[trial % 3];
      // Centres run from -50 to size + 49, so discs are clipped at the edges or miss the canvas,
      // where no byte may change and the delta must be 0.
      const int x = static_cast<int>(rng() % (size[0] + 100)) - 50;
      const int y = static_cast<int>(rng() % (size[1] + 100)) - 50;
      const std::int64_t before = p.transparentNow();
      p.slow.DrawCircle(x, y);
      const std::int64_t delta = stampCircle(p.view(), p.circle, x, y, paintFor(p.slow));
      ASSERT_EQ(p.fast, p.slow.pixels) << size[0] << "x" << size[1] << " r" << radius << " at " << x
                                       << "," << y << " alpha " << int(p.slow.paintAlpha);
      // The delta is signed: a stamp that clears five visible pixels and makes two transparent
      // ones visible must return 3.
      ASSERT_EQ(before + delta, p.transparentNow());
    }
  }
}

TEST(CircleStampKernel, SkippingTheCountPaintsTheSameBytes) {
  std::mt19937 rng(12);
  Pair p = randomCanvas(rng, 90, 70, true);
  std::vector<std::uint8_t> counted = p.fast;
  p.circle.setRadius(13);
  for (int i = 0; i < 50; ++i) {
    const int x = static_cast<int>(rng() % 110) - 10, y = static_cast<int>(rng() % 90) - 10;
    const PaintAlpha alpha{i % 2 == 0, static_cast<std::uint8_t>(rng() % 3 * 100)};
    // The second view borrows the same clear picture and differs only in its pixels, so both
    // stamps paint from identical sources.
    CanvasBuffers countedView = p.view();
    countedView.pixels = counted.data();
    stampCircle(countedView, p.circle, x, y, alpha);
    // With the count skipped the result is 0 even if pixels changed, so it can't be used to keep a
    // running total.
    EXPECT_EQ(stampCircle(p.view(), p.circle, x, y, alpha, Count::Skipped), 0);
  }
  EXPECT_EQ(p.fast, counted);
}

// A circle stamp writes an alpha that depends only on the pixel's place and the paint, not on what
// was there before. Painting a pixel again with the same paint therefore gives the same byte, and
// pixels inside the previous discs can be left out. This holds only while radius, paint alpha and
// clear picture stay the same, as they do within each trial here.
TEST(CircleStampKernel, SkippingTheSettledDiscsOfAStrokeChangesNothing) {
  std::mt19937 rng(18);
  for (const auto& size : kSizes) {
    for (int trial = 0; trial < 20; ++trial) {
      Pair p = randomCanvas(rng, size[0], size[1], trial % 2 == 0);
      const int radius = 1 + static_cast<int>(rng() % 20);
      p.slow.SetBrushSize(radius);
      p.circle.setRadius(radius);
      p.slow.paintAlpha = trial % 3 == 0 ? 255 : static_cast<std::uint8_t>(rng() % 256);
      // A stroke: each stamp a few pixels from the last, sometimes far, sometimes the same; the
      // kernel skips the last one or two stamps, as the canvas does.
      int x = static_cast<int>(rng() % (size[0] + 20)) - 10;
      int y = static_cast<int>(rng() % (size[1] + 20)) - 10;
      SettledDiscs settled;
      const int kept = 1 + trial % SettledDiscs::kMax;
      for (int k = 0; k < 12; ++k) {
        // Every fifth stamp may jump up to three radii on each axis, which can leave the settled
        // discs behind altogether; the others move at most 4 pixels and mostly overlap.
        const int jump = k % 5 == 4 ? 3 * radius : 4;
        x += static_cast<int>(rng() % (2 * jump + 1)) - jump;
        y += static_cast<int>(rng() % (2 * jump + 1)) - jump;
        const std::int64_t before = p.transparentNow();
        p.slow.DrawCircle(x, y);
        const std::int64_t delta =
            stampCircle(p.view(), p.circle, x, y, paintFor(p.slow), Count::Kept, settled);
        ASSERT_EQ(p.fast, p.slow.pixels) << size[0] << "x" << size[1] << " r" << radius;
        ASSERT_EQ(before + delta, p.transparentNow());
        // The newest disc moves to slot 1 before slot 0 is overwritten. The count starts at 0, so
        // the first stamp skips nothing, and it is capped at kept, so a trial that keeps one disc
        // offers only slot 0.
        settled.disc[1] = settled.disc[0];
        settled.disc[0] = {x, y};
        settled.count = std::min(settled.count + 1, kept);
      }
    }
  }
}

// The reference can't serve here, as its SetBrushSize raises 0 to 1. The buffer is filled with 7
// and painted with alpha 0, so even one touched pixel would show in both the bytes and the
// returned change.
TEST(CircleStampKernel, RadiusZeroCoversNothing) {
  std::vector<std::uint8_t> px(16 * 16 * 4, 7);
  const std::vector<std::uint8_t> before = px;
  CircleFootprint zero;
  zero.setRadius(0);
  EXPECT_EQ(stampCircle({16, 16, px.data(), nullptr, nullptr}, zero, 8, 8, {false, 0}), 0);
  EXPECT_EQ(px, before);
}

TEST(EraseKernel, MatchesTheCellLoopWithAndWithoutAPicture) {
  std::mt19937 rng(13);
  for (const auto& size : kSizes) {
    for (int trial = 0; trial < 20; ++trial) {
      Pair p = randomCanvas(rng, size[0], size[1], trial % 2 == 0);
      // Three different colour values make a swapped or missed channel visible, since erasing
      // writes all four bytes and not just alpha.
      p.slow.clearColor[0] = 9;
      p.slow.clearColor[1] = 8;
      p.slow.clearColor[2] = 7;
      const int radius = 1 + static_cast<int>(rng() % 30);
      p.slow.SetBrushSize(radius);
      p.circle.setRadius(radius);
      const int x = static_cast<int>(rng() % (size[0] + 40)) - 20;
      const int y = static_cast<int>(rng() % (size[1] + 40)) - 20;
      const std::int64_t before = p.transparentNow();
      p.slow.EraseWithImage(x, y);
      const PixelColor fallback{9, 8, 7, p.slow.clearColor[3]};
      const std::int64_t delta = eraseCircle(p.view(), p.circle, x, y, fallback);
      ASSERT_EQ(p.fast, p.slow.pixels);
      ASSERT_EQ(before + delta, p.transparentNow());
    }
  }
}

TEST(LineWalkKernel, VisitsAndStampsLikeTheLongWalk) {
  std::mt19937 rng(14);
  literal::Canvas slow;
  for (int trial = 0; trial < 3000; ++trial) {
    const int x0 = static_cast<int>(rng() % 61) - 30, y0 = static_cast<int>(rng() % 61) - 30;
    const int x1 = static_cast<int>(rng() % 61) - 30, y1 = static_cast<int>(rng() % 61) - 30;
    // Quarters from -2 to 9: at 0 or below each visited point is stamped, while at 2 the counter
    // passes it on every third point. The field is set directly because SetBrushSize never gives a
    // negative one.
    slow.brushSizeDiv4 = static_cast<int>(rng() % 12) - 2;
    std::vector<std::pair<int, int>> expected, actual;
    slow.WalkLine(x0, y0, x1, y1, [&](int x, int y) { expected.emplace_back(x, y); });
    walkLine(x0, y0, x1, y1, slow.brushSizeDiv4, [&](int x, int y) { actual.emplace_back(x, y); });
    ASSERT_EQ(actual, expected) << x0 << "," << y0 << " -> " << x1 << "," << y1;
  }
}

// Quarter 0 reports each visited point. From (0,0) to (2,1) the walk goes (0,0), (1,0), (2,0),
// (2,1): 2 + 1 steps and the start make 4 points. A diagonal step, as in the usual form of this
// line algorithm, would give fewer points and break the spacing of the stamps.
TEST(LineWalkKernel, EveryStepMovesOneCoordinateTowardsTheEnd) {
  for (int x1 = -6; x1 <= 6; ++x1) {
    for (int y1 = -6; y1 <= 6; ++y1) {
      std::vector<std::pair<int, int>> visited;
      walkLine(0, 0, x1, y1, 0, [&](int x, int y) { visited.emplace_back(x, y); });
      ASSERT_EQ(visited.size(), static_cast<std::size_t>(std::abs(x1) + std::abs(y1) + 1));
      ASSERT_EQ(visited.back(), std::make_pair(x1, y1));
      for (std::size_t i = 1; i < visited.size(); ++i) {
        ASSERT_EQ(std::abs(visited[i].first - visited[i - 1].first) +
                      std::abs(visited[i].second - visited[i - 1].second),
                  1);
      }
    }
  }
}

TEST(BrushImageKernel, MatchesTheLongStampForAnyBrushStrengthAndLock) {
  std::mt19937 rng(15);
  // Strengths above 1 and below 0 push the blended alpha outside 0 to 255, so clamping is compared
  // too. The size goes by trial % 6 and the strength by trial / 6, so the first 36 trials pair
  // each size with each strength.
  const float strengths[] = {0.01f, 0.2f, 0.39f, 1.0f, 3.5f, -0.3f};
  const int brushSizes[][2] = {{1, 1}, {16, 16}, {16, 8}, {5, 11}, {80, 3}, {3, 80}};
  for (const auto& size : kSizes) {
    for (int trial = 0; trial < 48; ++trial) {
      Pair p = randomCanvas(rng, size[0], size[1], trial % 4 != 0);
      const int bw = brushSizes[trial % 6][0], bh = brushSizes[trial % 6][1];
      // The canvas size must be set by now, because SetCustomBrush stores the canvas size less the
      // brush size for its edge clamp.
      p.slow.SetCustomBrush(randomBytes(rng, static_cast<std::size_t>(bw) * bh * 4, 25), bw, bh);
      p.slow.brushAlphaStrength = strengths[(trial / 6) % 6];
      p.slow.useLockArea = trial % 5 == 0;
      if (p.slow.useLockArea) {
        p.slow.lockMaskPixels = randomBytes(rng, p.fast.size(), 0);
        // Only the first byte of each mask pixel decides, and only the value 1 lets paint through.
        // The other three stay random, so reading the wrong byte would show.
        for (std::size_t i = 0; i < p.fast.size(); i += 4) p.slow.lockMaskPixels[i] = rng() % 2;
      }
      const std::uint8_t alphas[] = {255, 0, static_cast<std::uint8_t>(rng() % 256)};
      p.slow.paintAlpha = alphas[trial % 3];
      const int x = static_cast<int>(rng() % (size[0] + 60)) - 30;
      const int y = static_cast<int>(rng() % (size[1] + 60)) - 30;
      const std::int64_t before = p.transparentNow();
      p.slow.DrawCustomBrush(x, y);
      const BrushImage brush{bw, bh, p.slow.customBrushBytes.data()};
      const std::int64_t delta = stampBrushImage(p.view(), brush, x, y, paintFor(p.slow),
                                                 p.slow.brushAlphaStrength, p.slow.useLockArea);
      ASSERT_EQ(p.fast, p.slow.pixels) << size[0] << "x" << size[1] << " brush " << bw << "x" << bh
                                       << " strength " << p.slow.brushAlphaStrength;
      ASSERT_EQ(before + delta, p.transparentNow());
    }
  }
}

// The result is cut to a whole number, so the precision of the steps matters. With strength 1,
// brush alpha 100, target 200 and current 0, 100 * 0.01f rounds to exactly 1 in float and gives
// 200; carried in double it stays just under 1 and gives 199. Brush alpha starts at 1 because the
// stamp skips 0.
TEST(BrushImageKernel, AlphaStepForEveryByteMatchesSinglePrecision) {
  const float strengths[] = {0.01f, 0.013f, 0.25f, 0.392f, 1.0f};
  for (float s : strengths) {
    for (int a = 1; a < 256; a += 3) {
      for (int target = 0; target < 256; target += 5) {
        for (int cur = 0; cur < 256; cur += 7) {
          const float f = s * a * 0.01f;
          float v = f * (target - cur) + cur;
          v = v < 0 ? 0 : (v > 255 ? 255 : v);
          ASSERT_EQ(brushImageAlpha(s, static_cast<std::uint8_t>(a), target, cur),
                    static_cast<int>(v))
              << s << " " << a << " " << target << " " << cur;
        }
      }
    }
  }
}

TEST(TransparentCountKernel, MatchesTheByteByByteCount) {
  std::mt19937 rng(16);
  // Lengths lie on both sides of 32 pixels, and some end in a partial pixel, which must not be
  // counted.
  const std::size_t lengths[] = {0, 3, 4, 7, 8, 31 * 4, 32 * 4, 33 * 4 + 2, 1000 * 4, 4099 * 4};
  for (std::size_t n : lengths) {
    for (int zeros : {0, 50, 100}) {
      const std::vector<std::uint8_t> px = randomBytes(rng, n, zeros);
      const std::int64_t t = countTransparent(px.data(), px.size());
      // The reference returns transparent minus other pixels, that is t - (n/4 - t). Two pixels
      // with one transparent give 2 * 1 - 2 = 0.
      ASSERT_EQ(2 * t - static_cast<std::int64_t>(n / 4), literal::Canvas::CountBalance(px)) << n;
      const float p = coveragePercent(t, n);
      // An empty buffer divides 0 by 0, and the NaN is part of the contract. Otherwise the floats
      // must be equal exactly, not nearly.
      if (n == 0) {
        EXPECT_TRUE(std::isnan(p));
      } else {
        EXPECT_EQ(p, literal::Canvas::Percentage(literal::Canvas::CountBalance(px), n));
      }
    }
  }
}

TEST(PixelOpsKernel, PointsWriteFourBytesOnlyInsideTheBuffer) {
  std::vector<std::uint8_t> px(4 * 4 * 4, 1);
  const CanvasBuffers view{4, 4, px.data(), nullptr, nullptr};
  const PixelColor c{10, 20, 30, 0};
  // Pixel (1,2) in a 4-wide canvas starts at byte (4 * 2 + 1) * 4 = 36. Its alpha goes from 1 to
  // 0, hence the change of 1.
  EXPECT_EQ(writePixel(view, 1, 2, c), 1);
  EXPECT_EQ(std::vector<std::uint8_t>(px.begin() + 36, px.begin() + 40),
            (std::vector<std::uint8_t>{10, 20, 30, 0}));
  const std::vector<std::uint8_t> after = px;
  // Each point lies one step past a different edge. (4,0) would give byte 16, inside the buffer
  // but on the next row, so x needs its own check.
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 4}})
    EXPECT_EQ(writePixel(view, x, y, c), 0);
  EXPECT_EQ(writeBytesAt(view, -1, c), 0);
  // The four bytes from 61 would end at 64, one past the last byte, 63; nothing may be written,
  // not even the part that fits.
  EXPECT_EQ(writeBytesAt(view, 61, c), 0);
  EXPECT_EQ(px, after);
  // Starting at byte 1: bytes 1..4, so pixel 0's alpha becomes 30 and pixel 1's red 0.
  EXPECT_EQ(writeBytesAt(view, 1, PixelColor{0, 0, 0, 0}), 1);
  // This alpha was 1, so zeroing it is the one new transparent pixel. Pixel 1 loses only its first
  // byte and keeps its alpha at byte 7.
  EXPECT_EQ(px[3], 0);
  EXPECT_EQ(px[4], 0);
}

TEST(PixelOpsKernel, FillAndAlphaZeroCoverEveryPixel) {
  std::mt19937 rng(17);
  std::vector<std::uint8_t> px = randomBytes(rng, 37 * 4, 10);
  const std::vector<std::uint8_t> before = px;
  zeroAlpha(px.data(), px.size());
  // Colour bytes must survive, as only every fourth byte may be cleared.
  for (std::size_t i = 0; i < px.size(); ++i) EXPECT_EQ(px[i], i % 4 == 3 ? 0 : before[i]);
  fillPixels(px.data(), px.size(), PixelColor{1, 2, 3, 4});
  for (std::size_t i = 0; i < px.size(); ++i) EXPECT_EQ(px[i], i % 4 + 1);
}

}  // namespace
