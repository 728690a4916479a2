// The finished-finger scene through the real renderer: entered from the finger scene's white
// flash after a design, it draws the hand with the design just made on its finger.

#include <gtest/gtest.h>

#include "design/Nail_Match.h"
#include "design/Nail_color_stored.h"
#include "design/NailsDes_OnOff.h"
#include "game_sdl/game_window.h"
#include "level/Hand_working.h"
#include "scenes/scene_builders.h"

namespace game_sdl_test {
namespace {

class FinishedFingerScreen : public GameWindow {};

TEST_F(FinishedFingerScreen, DrawsTheDesignJustMadeOnItsFinger) {
  content::registerGameScenes(engine());
  // As the finger scene leaves the statics: the middle finger tapped and already marked visited
  // by the finger scene, blue polish and the polka pattern picked on it.
  Hand_working::myhand_tap = 3;
  Hand_working::Hand3 = true;
  Hand_working::middle_fingr = true;
  Nail_color_stored::one_time3 = true;
  Nail_Match::color3 = true;
  Nail_Match::ptrn3 = true;
  NailsDes_OnOff::color_Selected = 5;
  NailsDes_OnOff::Ptrn_Selected = 2;
  engine().startScene(6);
  player().frames(30);
  screenshot("6_finished_finger");

  const eng::GameObject* nail = player().object("finished_middle_finger_polish_5_blue");
  ASSERT_NE(nail, nullptr);
  ASSERT_TRUE(nail->activeInHierarchy());
  // The nail's edge, clear of the polka dots in its middle: the polish's blue.
  const eng::Vec3 at = nail->transform().position();
  const eng::Vec2 px = player().worldToScreen({at.x - 0.25f, at.y, 0});
  const eng::Image shot = engine().captureScreen();
  const eng::Color32 c = shot.pixel(static_cast<int>(px.x), static_cast<int>(px.y));
  EXPECT_GT(c.b, 170) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  EXPECT_LT(c.r, 150) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

}  // namespace
}  // namespace game_sdl_test
