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
  eng::Vec2 screenOf(const std::string& name) {
    eng::Vec2 at;
    const eng::GameObject* o = object(name);
    if (o == nullptr || !input().screenPointOf(*o, at)) ADD_FAILURE() << name << " not on screen";
    return at;
  }
  void press(const std::string& name) {
    held_ = screenOf(name);
    input().touchDown(0, held_);
    frames(1);
  }
  void dragTo(eng::Vec3 world, float step = 0.15f) {
    const eng::Vec2 to = input().worldToScreen(world);
    const eng::Vec3 from = engine().mainCamera()->screenToWorldPoint({held_.x, held_.y, 0});
    const float d = (world - from).xy().length();
    const int n = std::max(1, static_cast<int>(std::ceil(d / step)));
    const eng::Vec2 start = held_;
    for (int i = 1; i <= n; ++i) {
      held_ = start + (to - start) * (static_cast<float>(i) / static_cast<float>(n));
      input().touchMove(0, held_);
      frames(1);
    }
  }
  void dragTo(const std::string& name) { dragTo(object(name)->transform().position()); }
  void lift() {
    input().touchUp(0, held_);
    frames(1);
  }
  // Rows across the nail from the top, `rows` of ten.
  void paintRows(int from, int to) {
    const float halfW = kPlateSize.x / 2 - 0.1f, halfH = kPlateSize.y / 2 - 0.1f;
    for (int r = from; r < to; ++r) {
      const float y = kNailCentre.y + halfH - 2 * halfH * static_cast<float>(r) / 9;
      dragTo(eng::Vec3{r % 2 == 0 ? -halfW : halfW, y, 0});
      dragTo(eng::Vec3{r % 2 == 0 ? halfW : -halfW, y, 0});
    }
  }
  eng::Vec2 held_{};
};

TEST_F(FingerSteps, EveryStepOfTheFingerSceneAsAFirstTimePlayerSeesIt) {
  content::registerGameScenes(engine());
  Hand_working::myhand_tap = 3;
  Hand_working::Hand3 = true;
  Hand_working::middle_fingr = true;
  Random_reference::Name = 2;  // this launch's first draw is 0 or 1: the rounded nail
  engine().random().seed(1);
  engine().startScene(5);
  frames(1);
  const std::string piece = "cut";

  seconds(3.4f);
  ASSERT_TRUE(shown("GuideHand"));
  screenshot("5_01_guide_tap_the_clipper");
  tap("Nail_icon");
  seconds(1.4f);
  screenshot("5_02_guide_drag_the_clipper");

  press("Nail_cutter");
  for (int i = 1; i <= 2; ++i) {
    dragTo(piece + std::to_string(i));
    seconds(0.55f);
  }
  screenshot("5_03_clipping");
  for (int i = 3; i <= 4; ++i) {
    dragTo(piece + std::to_string(i));
    seconds(0.55f);
  }
  lift();
  seconds(0.7f);
  ASSERT_EQ(State_Control::States, State_Control::Painting);

  tap("Paint_brush_icon");
  seconds(1.2f);
  screenshot("5_04_guide_brush_the_polish");
  press("Paint_brush");
  paintRows(0, 4);
  screenshot("5_05_wet_polish");
  for (int pass = 0; pass < 4 && !PaintBrushl_Working1::instance->target_lock; ++pass)
    paintRows(0, 10);
  lift();
  seconds(0.3f);
  screenshot("5_06_polish_done_shine");
  seconds(0.6f);
  ASSERT_EQ(State_Control::States, State_Control::Glittering);

  tap("Glitter_icon");
  seconds(1.3f);
  screenshot("5_07_guide_sweep_the_wand");
  press("Glitter_brush");
  for (const char* sticker : {"dots", "star_fish", "flower_design"}) dragTo(sticker);
  lift();
  seconds(2.2f);
  ASSERT_EQ(State_Control::States, State_Control::Finished);
  screenshot("5_08_stickers_placed");

  tap("PolishTab");
  frames(2);
  screenshot("5_09_polish_bar");
  tap("bottle_polish_5_blue");
  frames(2);
  tap("JewelTab");
  frames(10);
  screenshot("5_10_greyed_tab_says_why");
  press("Brush");
  paintRows(0, 10);
  paintRows(0, 10);
  lift();
  seconds(0.5f);
  screenshot("5_11_colour_painted_ways_out");
  tap("PatternTab");
  frames(2);
  tap("patternbutton_2_polka");
  frames(2);
  tap("JewelTab");
  frames(2);
  tap("jewelbutton_3_star_gem");
  seconds(0.5f);
  screenshot("5_12_pattern_and_jewel");
}

TEST_F(FingerSteps, TheThumbHasItsOwnBroaderDrawing) {
  content::registerGameScenes(engine());
  Hand_working::myhand_tap = 5;
  Hand_working::Hand5 = true;
  Hand_working::thumb_fingr = true;
  engine().startScene(5);
  seconds(1.2f);
  screenshot("5_13_thumb");
}

}  // namespace
}  // namespace game_sdl_test
