// Painting feel: a fast swipe of the polish brush leaves one joined stroke on the nail's canvas.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/TavrinMasking.h"
#include "level/State_Control.h"
#include "scenes/finger_scene.h"
#include "support/finger_game.h"

namespace {

using content::finger::kNailCentre;
using finger_test::FingerGame;

class FastSwipe : public FingerGame {
 protected:
  TavrinMasking* polish() {
    eng::GameObject* group = player().object("MainColour" + std::to_string(shownVariant()));
    eng::GameObject* canvas = group != nullptr ? group->findInChildren("NailPolish") : nullptr;
    return canvas != nullptr ? canvas->getComponent<TavrinMasking>() : nullptr;
  }
};

TEST_F(FastSwipe, ACrossingInThreeFramesLeavesOneConnectedStroke) {
  enterFingerScene(1);
  clipAndBringThePolish();
  TavrinMasking* canvas = polish();
  ASSERT_NE(canvas, nullptr);

  // Pick the brush up and bring it, off the nail, to its left; then cross in three frames.
  player().press("Paint_brush");
  const float y = kNailCentre.y;
  player().dragTo(eng::Vec3{kNailCentre.x - 1.7f, y, 0});
  const std::vector<std::uint8_t> before = canvas->pixels();
  player().dragTo(eng::Vec3{kNailCentre.x + 1.7f, y, 0}, 3.4f / 3 + 0.01f);
  player().lift();
  player().frames(2);

  // The row through the swipe: every pixel the picture shows between the first and the last
  // painted one is painted (no gap), and the stroke spans the two stamps that landed on the
  // nail (the frames' steps are twice the brush's width apart).
  const int w = canvas->texWidth, h = canvas->texHeight;
  const std::vector<std::uint8_t>& after = canvas->pixels();
  const std::vector<std::uint8_t>& picture = canvas->clearPixels();
  ASSERT_EQ(after.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  int bestRow = -1, bestCount = 0;
  for (int row = 0; row < h; ++row) {
    int count = 0;
    for (int x = 0; x < w; ++x)
      count += after[4 * (x + row * w) + 3] != before[4 * (x + row * w) + 3];
    if (count > bestCount) bestCount = count, bestRow = row;
  }
  ASSERT_GE(bestRow, 0) << "the swipe painted nothing";
  int first = w, last = -1;
  for (int x = 0; x < w; ++x) {
    const std::size_t a = 4 * static_cast<std::size_t>(x + bestRow * w) + 3;
    if (after[a] != 0) first = std::min(first, x), last = std::max(last, x);
  }
  int gaps = 0;
  for (int x = first; x <= last; ++x) {
    const std::size_t a = 4 * static_cast<std::size_t>(x + bestRow * w) + 3;
    if (picture[a] != 0 && after[a] == 0) ++gaps;
  }
  EXPECT_EQ(gaps, 0) << "row " << bestRow << " from " << first << " to " << last;
  EXPECT_GT(last - first, 4 * canvas->brushSize);
}

}  // namespace
