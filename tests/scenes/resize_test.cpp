// Turning the phone or resizing the window while a scene runs: mid-stroke, mid-tween and with a
// popup open. The game's state stays as it was, the paint canvas keeps every pixel, and the
// layout is sound in the new shape from the next frame on (the finger scene's own landscape
// layout in a phone turned, its portrait one when it turns back).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas/TavrinMasking.h"
#include "level/State_Control.h"
#include "platform/backend/null/null_backend.h"
#include "scenes/finger_scene.h"
#include "scenes/layout_check.h"
#include "scenes/scene_fixture.h"
#include "shell/Swipe_Script.h"
#include "shell/UiControl.h"
#include "support/finger_game.h"
#include "support/scene_numbers.h"

namespace {

void resize(eng::Engine& e, int width, int height) {
  static_cast<eng::NullBackend&>(e.backend()).setScreenSize(width, height);
}

// Every canvas's pixels, in creation order.
std::vector<std::vector<std::uint8_t>> canvasPixels(eng::Engine& e) {
  std::vector<std::vector<std::uint8_t>> out;
  for (TavrinMasking* c : e.findComponents<TavrinMasking>()) out.push_back(c->pixels());
  return out;
}

class TurnMidStroke : public finger_test::FingerGame {
 protected:
  TurnMidStroke() {
    screenWidth = 390;
    screenHeight = 844;
  }
};

TEST_F(TurnMidStroke, ThePolishKeepsEveryPixelAndTheStrokeGoesOn) {
  using content::finger::kNailCentre;
  enterFingerScene(1);
  clipAndBringThePolish();
  player().press("Paint_brush");
  player().dragTo(eng::Vec3{kNailCentre.x - 0.5f, kNailCentre.y, 0});
  player().dragTo(eng::Vec3{kNailCentre.x + 0.5f, kNailCentre.y, 0});
  ASSERT_EQ(State_Control::States, 3);
  const auto painted = canvasPixels(engine());
  const auto tabRect = [this] {
    return player().object("PolishTab")->getComponent<eng::UIElement>()->screenRect();
  };
  const auto nailOnScreen = [this] {
    return engine().mainCamera()->worldToScreenPoint(content::finger::kNailCentre);
  };
  const eng::Rect portraitTab = tabRect();
  const eng::Vec3 portraitNail = nailOnScreen();

  // Landscape: the pixel under the finger now lies elsewhere in the game, so the turn lifts the
  // finger; the brush goes back to its rest as after any lift, and paints nothing on its way.
  resize(engine(), 844, 390);
  player().frames(30);
  EXPECT_EQ(State_Control::States, 3);
  EXPECT_EQ(canvasPixels(engine()), painted) << "the turn changed the canvas";
  EXPECT_FALSE(engine().input().pointerHeld());
  layout_test::expectSoundLayout(engine(), {}, {{"plate_curve", 0.03f}}, "turned mid-stroke");
  // Turned, the nail stands in the left half of the window, shown by the window's height, and
  // the palette beside it at 48 dp.
  EXPECT_LT(nailOnScreen().x, 844 / 2.0f);
  EXPECT_GT(tabRect().x, nailOnScreen().x + 100);
  EXPECT_GE(tabRect().w, 48.0f);
  EXPECT_FLOAT_EQ(engine().mainCamera()->orthographicSize, 4.5f);
  // From one landscape shape to another, the nail keeps its place from the window's left edge.
  const float nailX = nailOnScreen().x;
  resize(engine(), 915, 412);
  player().frames(1);
  EXPECT_NEAR(nailOnScreen().x, nailX * 412 / 390, 0.5f);
  // The clipper slid out to the right when the clipping was done; the wider view reaches that
  // far, and it is not drawn there.
  EXPECT_FALSE(
      player().object("Nail_cutter")->getComponent<eng::SpriteRenderer>()->isActiveAndEnabled());
  resize(engine(), 844, 390);
  player().frames(1);

  // Pressed again in the new shape, the brush paints on.
  player().press("Paint_brush");
  player().dragTo(eng::Vec3{kNailCentre.x - 0.5f, kNailCentre.y + 0.6f, 0});
  player().dragTo(eng::Vec3{kNailCentre.x + 0.5f, kNailCentre.y + 0.6f, 0});
  EXPECT_NE(canvasPixels(engine()), painted) << "the brush stopped painting after the turn";
  player().lift();
  resize(engine(), 390, 844);
  player().frames(2);
  EXPECT_EQ(State_Control::States, 3);
  // Turned back, the portrait layout returns as it was.
  const eng::Rect back = tabRect();
  EXPECT_FLOAT_EQ(back.x, portraitTab.x);
  EXPECT_FLOAT_EQ(back.y, portraitTab.y);
  EXPECT_FLOAT_EQ(back.w, portraitTab.w);
  EXPECT_FLOAT_EQ(nailOnScreen().x, portraitNail.x);
  EXPECT_FLOAT_EQ(nailOnScreen().y, portraitNail.y);
}

class ResizeWithABarOpen : public finger_test::FingerGame {
 protected:
  ResizeWithABarOpen() {
    screenWidth = 412;
    screenHeight = 915;
  }
};

// The palette is laid out again for the new shape in the next frame (its two rows of colours in a
// short window as on a tall phone), and a tap on a colour picks it there.
TEST_F(ResizeWithABarOpen, ThePaletteIsLaidOutAgainAndItsColoursStillPick) {
  enterFingerScene(1);
  waitForTheIntro();
  player().tap("PolishTab");
  ASSERT_TRUE(player().shown("PolishBar"));
  const auto rowsOfBottles = [this] {
    std::vector<float> rows;
    for (const eng::GameObject* bottle : player().object("PolishBar")->children()) {
      const float y = bottle->getComponent<eng::UIElement>()->screenRect().y;
      if (std::find(rows.begin(), rows.end(), y) == rows.end()) rows.push_back(y);
    }
    return rows.size();
  };
  EXPECT_EQ(rowsOfBottles(), 2u);
  for (const auto& [w, h] : {std::pair{1366, 768}, {412, 915}}) {
    resize(engine(), w, h);
    player().frames(1);
    const std::string where = "polish bar at " + std::to_string(w) + "x" + std::to_string(h);
    EXPECT_EQ(rowsOfBottles(), 2u) << where;
    layout_test::expectSoundLayout(engine(), {}, {{"plate_curve", 0.03f}}, where);
  }
  resize(engine(), 1366, 768);
  player().frames(1);
  player().tap("bottle_polish_5_blue");
  player().frames(1);
  EXPECT_TRUE(player().shown("polish_5_blue")) << "the blue bottle did not pick its colour";
}

TEST(TurnWithAPopupOpen, ThePopupStaysOpenAndPausedAndIsLaidOutAgain) {
  scenes_test::Game game(390, 844);
  game.start(kHandSelection);
  game.player().frames(2);
  game.player().tap("SettingsButton");
  game.player().seconds(0.3f);
  ASSERT_TRUE(game.player().shown("SettingsPopup"));
  ASSERT_TRUE(UiControl::Gameplay_Pause);
  for (const auto& [w, h] : {std::pair{844, 390}, {1280, 720}, {390, 844}}) {
    resize(game.engine(), w, h);
    game.player().frames(1);
    const std::string where =
        "settings popup turned to " + std::to_string(w) + "x" + std::to_string(h);
    EXPECT_TRUE(game.player().shown("SettingsPopup")) << where;
    EXPECT_TRUE(UiControl::Gameplay_Pause) << where;
    EXPECT_FLOAT_EQ(game.engine().timeScale(), 0) << where;
    layout_test::expectSoundLayout(game.engine(), {}, {}, where);
  }
  game.player().tap("CloseButton");
  game.player().frames(2);
  EXPECT_FALSE(game.player().shown("SettingsPopup"));
  EXPECT_FALSE(UiControl::Gameplay_Pause);
}

TEST(TurnMidTween, TheCarouselEndsWhereItWouldHave) {
  const auto endOfTurn = [](bool turnHalfWay) {
    scenes_test::Game game(390, 844);
    game.start(kHandSelection);
    game.player().frames(2);
    game.player().tap("left_Btn");
    game.player().frames(4);  // the cards are on their way
    if (turnHalfWay) resize(game.engine(), 915, 412);
    game.player().seconds(0.5f);
    return std::vector<eng::Vec3>{game.player().object("Obj1")->transform().position(),
                                  game.player().object("Obj2")->transform().position(),
                                  game.player().object("Obj3")->transform().position()};
  };
  const std::vector<eng::Vec3> still = endOfTurn(false), turned = endOfTurn(true);
  ASSERT_EQ(Swipe_Script::Count, 1);
  for (std::size_t i = 0; i < still.size(); ++i) {
    EXPECT_NEAR(turned[i].x, still[i].x, 1e-4f) << "card " << i + 1;
    EXPECT_NEAR(turned[i].y, still[i].y, 1e-4f) << "card " << i + 1;
  }
}

}  // namespace
