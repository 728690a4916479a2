// Every step of the finger scene through the real renderer, played by touches as a first-time
// player would, with a screenshot of each ("5_*.png"; SALON_SCREENSHOT_DIR=docs/screenshots
// makes the README's pictures): the guide on each tool, clipping, wet polish, the polish's
// shine, the stickers, the palette with its notice for a greyed tab, and the ways out.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/Random_reference.h"
#include "game_sdl/game_window.h"
#include "level/Hand_working.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "scenes/finger_scene.h"
#include "scenes/scene_builders.h"

namespace game_sdl_test {
namespace {

using content::finger::kNailCentre;
using content::finger::kPlateSize;

class FingerSteps : public GameWindow {
 protected:
  // Rows across the nail from the top, `rows` of ten.
  void paintRows(int from, int to) {
    const float halfW = kPlateSize.x / 2 - 0.1f, halfH = kPlateSize.y / 2 - 0.1f;
    for (int r = from; r < to; ++r) {
      const float y = kNailCentre.y + halfH - 2 * halfH * static_cast<float>(r) / 9;
      player().dragTo(eng::Vec3{r % 2 == 0 ? -halfW : halfW, y, 0});
      player().dragTo(eng::Vec3{r % 2 == 0 ? halfW : -halfW, y, 0});
    }
  }
};

TEST_F(FingerSteps, EveryStepOfTheFingerSceneAsAFirstTimePlayerSeesIt) {
  content::registerGameScenes(engine());
  Hand_working::myhand_tap = 3;
  Hand_working::Hand3 = true;
  Hand_working::middle_fingr = true;
  Random_reference::Name = 2;  // this launch's first draw is 0 or 1: the rounded nail
  engine().random().seed(1);
  engine().startScene(5);
  player().frames(1);
  const std::string piece = "cut";

  player().seconds(3.4f);
  ASSERT_TRUE(player().shown("GuideHand"));
  screenshot("5_01_guide_tap_the_clipper");
  player().tap("Nail_icon");
  player().seconds(1.4f);
  screenshot("5_02_guide_drag_the_clipper");

  player().press("Nail_cutter");
  for (int i = 1; i <= 2; ++i) {
    player().dragToObject(piece + std::to_string(i));
    player().seconds(0.55f);
  }
  screenshot("5_03_clipping");
  for (int i = 3; i <= 4; ++i) {
    player().dragToObject(piece + std::to_string(i));
    player().seconds(0.55f);
  }
  player().lift();
  player().seconds(0.7f);
  ASSERT_EQ(State_Control::States, State_Control::Painting);

  player().tap("Paint_brush_icon");
  player().seconds(1.2f);
  screenshot("5_04_guide_brush_the_polish");
  player().press("Paint_brush");
  paintRows(0, 4);
  screenshot("5_05_wet_polish");
  for (int pass = 0; pass < 4 && !PaintBrushl_Working1::instance->target_lock; ++pass)
    paintRows(0, 10);
  player().lift();
  player().seconds(0.3f);
  screenshot("5_06_polish_done_shine");
  player().seconds(0.6f);
  ASSERT_EQ(State_Control::States, State_Control::Glittering);

  player().tap("Glitter_icon");
  player().seconds(1.3f);
  screenshot("5_07_guide_sweep_the_wand");
  player().press("Glitter_brush");
  for (const char* sticker : {"dots", "star_fish", "flower_design"}) player().dragToObject(sticker);
  player().lift();
  player().seconds(2.2f);
  ASSERT_EQ(State_Control::States, State_Control::Finished);
  screenshot("5_08_stickers_placed");

  player().tap("PolishTab");
  player().frames(2);
  screenshot("5_09_polish_bar");
  player().tap("bottle_polish_5_blue");
  player().frames(2);
  player().tap("JewelTab");
  player().frames(10);
  screenshot("5_10_greyed_tab_says_why");
  player().press("Brush");
  paintRows(0, 10);
  paintRows(0, 10);
  player().lift();
  player().seconds(0.5f);
  screenshot("5_11_colour_painted_ways_out");
  player().tap("PatternTab");
  player().frames(2);
  player().tap("patternbutton_2_polka");
  player().frames(2);
  player().tap("JewelTab");
  player().frames(2);
  player().tap("jewelbutton_3_star_gem");
  player().seconds(0.5f);
  screenshot("5_12_pattern_and_jewel");
}

TEST_F(FingerSteps, TheThumbHasItsOwnBroaderDrawing) {
  content::registerGameScenes(engine());
  Hand_working::myhand_tap = 5;
  Hand_working::Hand5 = true;
  Hand_working::thumb_fingr = true;
  engine().startScene(5);
  player().seconds(1.2f);
  screenshot("5_13_thumb");
}

}  // namespace
}  // namespace game_sdl_test
