// The same scripted strokes always leave the same canvas, on every machine and build.

#include <gtest/gtest.h>

#include <cstdio>

#include "support/canvas_fixture.h"

namespace {

using canvas_test::CanvasScene;

// Replays two fixed mouse strokes, one revealing and one painting alpha 40, and compares a hash of
// the resulting buffer with a stored value. A change in stroke spacing, stamp shape or alpha
// arithmetic that alters the final bytes changes the hash.
TEST(CanvasDeterminism, AScriptedStrokeLeavesAKnownBuffer) {
  CanvasScene s({.picture = canvas_test::knownTexture(120, 90), .configure = [](TavrinMasking& m) {
                   m.paintColor = {0, 0, 0, 255};
                   m.enableTouch = true;
                 }});
  s.canvas->SetBrushSize(9);
  s.input.drag(s.screenAt(35.2f, 20.7f), s.screenAt(101.9f, 70.3f), 12);
  s.canvas->SetPaintColor({0, 0, 0, 40});
  s.canvas->SetDrawModeShapes();  // no brush images: warned, paints nothing
  s.canvas->SetDrawModeBrush();
  s.input.drag(s.screenAt(90.5f, 10.5f), s.screenAt(40.5f, 80.5f), 7);
  s.player.frames(2);
  int revealed = 0, hidden40 = 0;
  for (std::size_t i = 3; i < s.canvas->pixels().size(); i += 4) {
    revealed += s.canvas->pixels()[i] == 255;
    hidden40 += s.canvas->pixels()[i] == 40;
  }
  // Loose lower bounds, checked first, show that both strokes really painted, which the hash alone
  // would not tell.
  EXPECT_GT(revealed, 1000);
  EXPECT_GT(hidden40, 500);
  const std::uint64_t kExpected = 0xd5ec5696aad17acbull;
  const std::uint64_t hash = s.pixelHash();
  // Prints the new value on a mismatch.
  if (hash != kExpected)
    std::printf("canvas hash: 0x%016llx\n", static_cast<unsigned long long>(hash));
  EXPECT_EQ(hash, kExpected);
  EXPECT_EQ(s.canvas->drawingTexture->image().rgba, s.canvas->pixels());
}

}  // namespace
