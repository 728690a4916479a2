// The hand scenes turned to landscape mid-scene (the shape table sees each shape on its own): the
// carousel keeps its card in front, its arrows move to the window's sides and still turn it by
// touch, and back in portrait they return; a finger of the hand overview tapped after the turn
// zooms to the window's middle and opens its finger scene; the finished finger shows its whole
// hand large at the left, beside its title and buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/Hand_working.h"
#include "platform/backend/null/null_backend.h"
#include "scenes/hand_layout.h"
#include "scenes/scene_fixture.h"
#include "shell/Swipe_Script.h"
#include "support/finger_game.h"
#include "support/scene_numbers.h"

namespace {

// The window's new size, and the frame that lays the scene out for it.
void resize(scenes_test::Game& game, int width, int height) {
  static_cast<eng::NullBackend&>(game.engine().backend()).setScreenSize(width, height);
  game.player().frames(1);
}

// The card the carousel shows in front: the only one that takes touches.
int frontCard(scenes_test::Game& game) {
  int front = 0;
  for (int i = 1; i <= 3; ++i) {
    const eng::GameObject* card = game.player().object("Obj" + std::to_string(i));
    if (card->getComponent<eng::Collider2D>()->enabled()) front = front == 0 ? i : -1;
  }
  return front;
}

eng::Vec2 screenPoint(scenes_test::Game& game, const char* name) {
  eng::Vec2 at{-1, -1};
  EXPECT_TRUE(game.player().screenPointOf(*game.player().object(name), at)) << name;
  return at;
}

TEST(HandsTurnedToLandscape, TheCarouselKeepsItsFrontCardAndItsArrowsTurnItAtTheWindowsSides) {
  scenes_test::Game game(390, 844);
  game.player().onMiss([](const std::string& miss) { ADD_FAILURE() << miss; });
  game.start(kHandSelection);
  game.player().frames(2);
  const eng::Vec3 leftArrow = game.player().object("left_Btn")->transform().position();
  const eng::Vec3 rightArrow = game.player().object("Right_btn")->transform().position();
  game.player().tap("left_Btn");
  game.player().seconds(0.5f);
  ASSERT_EQ(frontCard(game), 1);

  resize(game, 844, 390);
  EXPECT_EQ(frontCard(game), 1);
  EXPECT_NEAR(screenPoint(game, "Obj1").x, 422, 10) << "the front card stands in the middle";
  EXPECT_LT(screenPoint(game, "left_Btn").x, 0.15f * 844);
  EXPECT_GT(screenPoint(game, "Right_btn").x, 0.85f * 844);
  // Resized from one landscape shape to another, the arrows follow the window's sides.
  resize(game, 915, 412);
  EXPECT_LT(screenPoint(game, "left_Btn").x, 0.15f * 915);
  EXPECT_GT(screenPoint(game, "Right_btn").x, 0.85f * 915);

  ASSERT_TRUE(game.player().tap("left_Btn"));
  game.player().seconds(0.5f);
  EXPECT_EQ(Swipe_Script::Count, 2);
  EXPECT_EQ(frontCard(game), 3);

  resize(game, 390, 844);
  EXPECT_EQ(frontCard(game), 3);
  const eng::Vec3 left = game.player().object("left_Btn")->transform().position();
  const eng::Vec3 right = game.player().object("Right_btn")->transform().position();
  EXPECT_FLOAT_EQ(left.x, leftArrow.x);
  EXPECT_FLOAT_EQ(left.y, leftArrow.y);
  EXPECT_FLOAT_EQ(right.x, rightArrow.x);
  EXPECT_FLOAT_EQ(right.y, rightArrow.y);
  ASSERT_TRUE(game.player().tap("left_Btn"));
  game.player().seconds(0.5f);
  EXPECT_EQ(frontCard(game), 2);
}

TEST(HandsTurnedToLandscape, AFingerTappedAfterTheTurnOpensItsFingerScene) {
  scenes_test::Game game(390, 844);
  game.player().onMiss([](const std::string& miss) { ADD_FAILURE() << miss; });
  game.start(kHandOverview);
  game.player().frames(2);
  resize(game, 844, 390);
  // The hand stands in the window's left part, the hint to its right.
  EXPECT_LT(screenPoint(game, "middle_finger").x, 0.5f * 844);
  ASSERT_TRUE(game.player().tap("middle_finger"));
  // The zoom brings the nail to the window's middle, as in portrait.
  game.player().frames(28);
  ASSERT_EQ(game.engine().currentScene(), kHandOverview);
  const eng::Transform& hand = game.player().object("Hand")->transform();
  const eng::Vec2 nail = content::kFingers[2].nailCentre;
  const eng::Vec2 at =
      game.player().worldToScreen(hand.localToWorld().transformPoint({nail.x, nail.y, 0}));
  EXPECT_NEAR(at.x, 422, 40);
  EXPECT_NEAR(at.y, 195, 40);
  game.player().seconds(0.2f);
  EXPECT_EQ(Hand_working::myhand_tap, 3);
  EXPECT_EQ(game.engine().currentScene(), kFingerScene);
}

class FinishedFingerTurned : public finger_test::FingerGame {
 protected:
  FinishedFingerTurned() {
    screenWidth = 844;
    screenHeight = 390;
  }
};

TEST_F(FinishedFingerTurned, ShowsEveryNailLargeBesideItsTitleAndButtons) {
  engine().startScene(kFingerVisit);
  player().frames(2);
  const eng::Transform& hand = player().object("Hand")->transform();
  float rightmostNail = 0;
  for (const content::FingerLayout& f : content::kFingers) {
    const eng::Vec2 at = player().worldToScreen(
        hand.localToWorld().transformPoint({f.nailCentre.x, f.nailCentre.y, 0}));
    EXPECT_GT(at.x, 30) << f.colliderName;
    EXPECT_GT(at.y, 30) << f.colliderName;
    EXPECT_LT(at.y, 390 - 30) << f.colliderName;
    rightmostNail = std::max(rightmostNail, at.x);
  }
  // In the portrait strip the middle nail would be 13 px across.
  const eng::Vec3 nailEdge = hand.localToWorld().transformVector({content::kDesignNailWidth, 0, 0});
  EXPECT_GT(nailEdge.x * 390 / (2 * engine().mainCamera()->orthographicSize), 25);
  for (const char* piece : {"Title", "BackToHands", "Camera_btn"}) {
    const eng::Rect r = player().object(piece)->getComponent<eng::UIElement>()->screenRect();
    EXPECT_GT(r.x, rightmostNail + 40) << piece << " stands beside the hand";
  }
}

}  // namespace
