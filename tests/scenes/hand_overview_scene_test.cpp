// The hand overview as built: the hand drawn so the zoom table centres each nail, the zoom-out
// back to the pose the scene built, the design lists laid on their fingers in palette order, the
// chosen skin tone, and the photo corner's buttons wired so that a press on the share panel never
// reaches the hand beneath it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/Nail_Match.h"
#include "design/NailsDes_OnOff.h"
#include "level/Hand_working.h"
#include "scenes/design_catalogue.h"
#include "scenes/hand_layout.h"
#include "scenes/hand_look.h"
#include "scenes/scene_fixture.h"
#include "shell/LoadingScreen.h"
#include "support/scene_numbers.h"

namespace {

using scenes_test::Game;

// The navigation's zoom table: the hand's position and rotation when a finger is tapped.
struct Zoom {
  const char* finger;
  eng::Vec2 position;
  float rotation;
};
constexpr Zoom kZoomTable[] = {{"lil_finger", {6.2f, -38.01f}, -17.06f},
                               {"ring_finger", {6, -44}, -5.8f},
                               {"middle_finger", {-1.4f, -47}, -5.8f},
                               {"left_finger", {-1.4f, -44.7f}, 4.25f},
                               {"thumb", {-4.5f, -30.2f}, 20.85f}};

float wrapDegrees(float a) {
  return std::remainder(a, 360.0f);
}

eng::Collider2D* colliderOf(Game& game, const std::string& name) {
  eng::GameObject* o = game.player().object(name);
  return o != nullptr ? o->getComponent<eng::Collider2D>() : nullptr;
}

TEST(HandOverviewScene, TheZoomOfEachFingerCentresItsNailUprightInTheView) {
  Game game;
  game.start(kHandOverview);
  eng::Transform& hand = game.player().object("Hand")->transform();
  for (const Zoom& z : kZoomTable) {
    hand.setLocalScale({5, 5, 1});
    hand.setPosition({z.position.x, z.position.y, 0});
    hand.setLocalEulerAngles({0, 0, z.rotation});
    const eng::GameObject* nail = game.player().object(std::string(z.finger) + "_polish_0_red");
    ASSERT_NE(nail, nullptr) << z.finger;
    const eng::Vec3 at = nail->transform().position();
    EXPECT_NEAR(at.x, 0, 0.02f * 5) << z.finger;  // 0.02 hand units, zoomed 5 times
    EXPECT_NEAR(at.y, 0, 0.02f * 5) << z.finger;
    EXPECT_NEAR(wrapDegrees(nail->transform().eulerAngles().z), 0, 0.5f) << z.finger;
    EXPECT_TRUE(colliderOf(game, z.finger)->overlapsPoint({0, 0})) << z.finger;
  }
}

TEST(HandOverviewScene, ZoomingOutFromAFingerComesBackToTheHandTheSceneBuilt) {
  // Back from the index finger: the hand starts at the stored zoom and zooms out.
  Hand_working::Bk_pos = true;
  Hand_working::lil_Scale = {5, 5};
  Hand_working::lil_move = {-1.4f, -44.07f};
  Hand_working::lil_rotation = {0, 0, 4.25f};
  Game game;
  game.start(kHandOverview);
  game.player().seconds(1);
  const eng::Transform& hand = game.player().object("Hand")->transform();
  EXPECT_NEAR(hand.localScale().x, content::kWholeHandScale, 1e-4f);
  EXPECT_NEAR(hand.localScale().y, content::kWholeHandScale, 1e-4f);
  EXPECT_NEAR(hand.position().x, content::kWholeHandPosition.x, 1e-4f);
  EXPECT_NEAR(hand.position().y, content::kWholeHandPosition.y, 1e-4f);
  EXPECT_NEAR(wrapDegrees(hand.eulerAngles().z), 0, 1e-3f);
}

TEST(HandOverviewScene, EachFingerListsEveryPaletteItemOnItsOwnNail) {
  Game game;
  game.start(kHandOverview);
  Nail_Match* record = game.engine().findComponent<Nail_Match>();
  ASSERT_NE(record, nullptr);
  const std::vector<std::vector<eng::GameObject*>*> lists[5] = {
      {&record->Colors_Matching1, &record->Glitter_Matching1, &record->Pattern_Matching1,
       &record->Ring_Matching1},
      {&record->Colors_Matching2, &record->Glitter_Matching2, &record->Pattern_Matching2,
       &record->Ring_Matching2},
      {&record->Colors_Matching3, &record->Glitter_Matching3, &record->Pattern_Matching3,
       &record->Ring_Matching3},
      {&record->Colors_Matching4, &record->Glitter_Matching4, &record->Pattern_Matching4,
       &record->Ring_Matching4},
      {&record->Colors_Matching5, &record->Glitter_Matching5, &record->Pattern_Matching5,
       &record->Ring_Matching5}};
  // A recorded colour number may come from either colour list, so both hold the longer one's.
  const std::size_t sizes[4] = {8, 8, content::kPatterns.size(), content::kJewels.size()};
  for (int n = 0; n < 5; ++n) {
    const content::FingerLayout& finger = content::kFingers[static_cast<std::size_t>(n)];
    for (int family = 0; family < 4; ++family) {
      const std::vector<eng::GameObject*>& list = *lists[n][static_cast<std::size_t>(family)];
      ASSERT_EQ(list.size(), sizes[family]) << finger.colliderName << " list " << family;
      for (const eng::GameObject* entry : list) {
        EXPECT_FALSE(entry->activeSelf()) << entry->name();
        const eng::Vec3 at = entry->transform().position();
        for (const content::FingerLayout& other : content::kFingers) {
          EXPECT_EQ(colliderOf(game, other.colliderName)->overlapsPoint(at.xy()), &other == &finger)
              << entry->name() << " against " << other.colliderName;
        }
      }
    }
  }
}

TEST(HandOverviewScene, ReturningFromAFingerShowsItsRecordedColourAndPatternByPaletteNumber) {
  // Back from the ring finger after picking polish colour 4 (mint) and pattern 1 (stripes).
  Hand_working::myhand_tap = 2;
  Hand_working::Hand2 = true;
  Hand_working::ring_fingr = true;
  Hand_working::Bk_pos = true;
  NailsDes_OnOff::color_Selected = 4;
  NailsDes_OnOff::Ptrn_Selected = 1;
  Nail_Match::color2 = true;
  Nail_Match::ptrn2 = true;
  Game game;
  game.start(kHandOverview);
  EXPECT_TRUE(game.player().shown("ring_finger_polish_4_mint"));
  EXPECT_TRUE(game.player().shown("ring_finger_patterns_1_stripes"));
  EXPECT_FALSE(game.player().shown("ring_finger_glitter_4_lilac"));
  EXPECT_FALSE(game.player().shown("middle_finger_polish_4_mint"));
}

TEST(HandOverviewScene, DrawsTheHandInTheToneChosenOnTheCarousel) {
  for (content::SkinTone tone :
       {content::SkinTone::Light, content::SkinTone::Medium, content::SkinTone::Dark}) {
    content::HandLook::chosen = tone;
    Game game;
    game.start(kHandOverview);
    EXPECT_EQ(game.player().object("Hand")->getComponent<eng::SpriteRenderer>()->sprite.name,
              content::HandLook::handArt(tone));
  }
}

class PhotoCornerOfTheOverview : public ::testing::Test {
 protected:
  void SetUp() override {
    Hand_working::counter = 1;  // a finger was chosen before: leave and camera are shown
    game.start(kHandOverview);
    game.player().frames(1);
  }
  void tapThumb() {
    const eng::Collider2D* thumb = colliderOf(game, "thumb");
    eng::Vec2 centre{};
    const std::vector<eng::Vec2> outline = thumb->worldPolygon();
    for (const eng::Vec2& p : outline) centre = centre + p * (1.0f / 4);
    game.player().input().tap(game.player().input().worldToScreen({centre.x, centre.y, 0}));
  }
  Game game;
};

TEST_F(PhotoCornerOfTheOverview, APressOnTheOpenSharePanelNeverTapsTheHandBeneathIt) {
  game.player().tap("camera_btn");
  ASSERT_TRUE(game.player().shown("SharePanel"));
  tapThumb();  // the thumb lies under the panel
  game.player().seconds(1);
  EXPECT_EQ(game.engine().currentScene(), kHandOverview);
  EXPECT_EQ(Hand_working::myhand_tap, 0);

  game.player().tap("ShareClose");
  EXPECT_FALSE(game.player().shown("SharePanel"));
  EXPECT_TRUE(game.player().shown("camera_btn"));
  tapThumb();
  game.player().seconds(0.6f);
  EXPECT_EQ(Hand_working::myhand_tap, 5);
  EXPECT_EQ(game.engine().currentScene(), kFingerScene);
}

TEST_F(PhotoCornerOfTheOverview, LeaveGoesThroughTheLoadingScreenToTheHandSelection) {
  game.player().tap("backing_btn");
  ASSERT_TRUE(game.player().waitForScene(1, 0.5f));
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
}

}  // namespace
