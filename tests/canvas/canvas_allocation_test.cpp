// Painting, counting, uploading and resetting allocate nothing: buffers are made at start-up.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/canvas_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define CANVAS_COUNTS_ALLOCATIONS 0  // the sanitizer's allocator owns operator new
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CANVAS_COUNTS_ALLOCATIONS 0
#else
#define CANVAS_COUNTS_ALLOCATIONS 1
#endif
#else
#define CANVAS_COUNTS_ALLOCATIONS 1
#endif

namespace {

std::atomic<long> allocations{0};

}  // namespace

#if CANVAS_COUNTS_ALLOCATIONS
// Counts every allocation of this test program (the test below reads the difference). The
// replacements stay out of line: inlined at -O3, GCC would pair malloc and free with the
// new and delete expressions and warn of a mismatch that is not one.
__attribute__((noinline)) void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
  std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace {

struct LastCoverage {
  float last = 0;
  void koibnaam(float p) { last = p; }
};

TEST(CanvasAllocation, StampsLinesCountsUploadsAndResetsAllocateNothing) {
  if (!CANVAS_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the sanitizer";
  canvas_test::CanvasScene s({.configure = [](TavrinMasking& m) {
    m.paintColor = {0, 0, 0, 255};
    m.customBrushes = {canvas_test::knownTexture(6, 4)};
    m.Complete = -1000;
  }});
  LastCoverage listener;
  TavrinMasking& c = *s.canvas;
  c.OnPrecentageAlphaChange.add(&listener, &LastCoverage::koibnaam);
  c.SetDrawModeShapes();  // reads the brush image (an allocation of the setting, not of painting)
  c.DrawCustomBrush(1, 1);
  const long before = allocations.load();
  for (int k = 0; k < 200; ++k) {
    c.DrawCircle(k % 90, (k * 7) % 90);
    c.DrawLine(k % 50, 10, 60, k % 70);
    c.DrawCustomBrush((k * 3) % 100, (k * 5) % 100);
    c.DrawLineWithBrush({5.5f, 5.5f}, {20.5f, 30.5f});
    c.EraseWithImage(k % 100, 50);
    c.DrawPoint(k % 100, k % 100);
    c.UpdateTexture();
    if (k % 50 == 0) {
      c.ClearImage();
      c.ClearImageWithAlphaZero();
      c.ClearImageWithImage();
    }
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_NE(listener.last, 0);
}

}  // namespace
