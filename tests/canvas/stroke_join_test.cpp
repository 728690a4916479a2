// StrokeJoin: a canvas that keeps connectBrushStokes clear but carries the joiner paints, byte
// for byte, what a canvas with connectBrushStokes set paints for the same pointer path.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/stroke_join.h"
#include "support/canvas_fixture.h"

namespace {

using canvas_test::CanvasScene;
using canvas_test::CanvasSceneOptions;

enum class Joining { Setting, Joiner, None };

CanvasSceneOptions options(Joining joining) {
  CanvasSceneOptions o;
  o.configure = [joining](TavrinMasking& m) {
    m.paintColor = {255, 255, 255, 255};
    m.isInitialAlphaZero = true;
    m.connectBrushStokes = joining == Joining::Setting;
    if (joining == Joining::Joiner) m.gameObject().addComponent<StrokeJoin>();
  };
  return o;
}

// A pointer path in canvas pixels; a point off the nail is given as a negative x.
using Path = std::vector<eng::Vec2>;

std::uint64_t paint(Joining joining, const std::vector<Path>& strokes) {
  CanvasScene s(options(joining));
  s.canvas->SetBrushSize(3);
  for (const Path& stroke : strokes) {
    bool first = true;
    eng::Vec2 last{};
    for (eng::Vec2 p : stroke) {
      last = p.x < 0 ? eng::Vec2{360, 200} : s.screenAt(p.x, p.y);
      if (first) {
        s.input.mouseDown(last);
      } else {
        s.input.mouseMove(last);
      }
      first = false;
      s.player.frames(1);
    }
    s.input.mouseUp(last);
    s.player.frames(2);
  }
  return s.pixelHash();
}

TEST(StrokeJoin, PaintsExactlyWhatTheSettingPaints) {
  const std::vector<std::vector<Path>> cases = {
      {{{5.5f, 50.5f}, {50.5f, 52.5f}, {95.5f, 40.5f}}},                   // a fast swipe
      {{{30.5f, 30.5f}, {30.5f, 30.5f}, {30.5f, 30.5f}, {60.5f, 70.5f}}},  // held still, then on
      {{{10.5f, 20.5f}, {40.5f, 20.5f}, {-1, 0}, {80.5f, 20.5f}, {90.5f, 60.5f}}},  // off and on
      {{{10.5f, 10.5f}, {70.5f, 15.5f}}, {{20.5f, 80.5f}, {90.5f, 85.5f}}},         // two strokes
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const std::uint64_t joined = paint(Joining::Setting, cases[c]);
    EXPECT_EQ(paint(Joining::Joiner, cases[c]), joined) << "case " << c;
    // Each case has a step far wider than the brush, so joining shows.
    EXPECT_NE(paint(Joining::None, cases[c]), joined) << "case " << c;
  }
}

}  // namespace
