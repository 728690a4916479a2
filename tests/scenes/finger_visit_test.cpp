// The finished-finger scene (scene 6) and the replay of a finger's design: the design made in the
// finger scene shows on the hand of scene 6 beside the other fingers' designs, a photo of it is
// saved, its back button leads to the hand selection, and coming back to the finger shows the
// recorded design on the nail again.

#include <gtest/gtest.h>

#include <string>

#include "design/Nail_Match.h"
#include "design/Nail_color_stored.h"
#include "level/Hand_working.h"
#include "shell/LoadingScreen.h"
#include "support/finger_game.h"

namespace {

using finger_test::FingerGame;

class FingerVisit : public FingerGame {
 protected:
  void pick(const char* tab, const std::string& button) {
    player().tap(tab);
    player().tap(button);
    player().frames(1);
  }
  // In the finger scene: a pattern and a jewel, then a polish colour; then the showcase star.
  void designAndShowcase(const std::string& colour, const std::string& pattern,
                         const std::string& jewel) {
    player().seconds(2.2f);  // the pattern and jewel tabs wake after 2.1 s
    pick("PatternTab", "patternbutton_" + pattern);
    pick("JewelTab", "jewelbutton_" + jewel);
    pick("PolishTab", "bottle_polish_" + colour);
    player().tap("Showcase");
    ASSERT_TRUE(player().waitForScene(kFingerVisit, 1));
    player().frames(2);
  }
  bool anyShownWithPrefix(const std::string& prefix) {
    for (eng::GameObject* o : engine().objects())
      if (o->name().rfind(prefix, 0) == 0 && o->activeInHierarchy()) return true;
    return false;
  }
};

TEST_F(FingerVisit, ShowsTheFinishedFingerBesideTheOtherFingersDesigns) {
  // The ring finger was done earlier in this hand: yellow, recorded by the overview.
  Hand_working::Hand2 = true;
  Nail_Match::color2 = true;
  Nail_Match::hand_2_done = 3;

  enterFingerScene(1);
  designAndShowcase("5_blue", "2_polka", "0_diamond");
  for (const char* item :
       {"finished_middle_finger_polish_5_blue", "finished_middle_finger_patterns_2_polka",
        "finished_middle_finger_jewels_0_diamond", "record_ring_finger_polish_3_yellow"})
    EXPECT_TRUE(player().shown(item)) << item;
  EXPECT_FALSE(anyShownWithPrefix("record_middle_finger_")) << "the finished finger shows once";
  const eng::GameObject* sparkle =
      player().object("finished_middle_finger_polish_5_blue")->findChild("FinishedSparkle");
  ASSERT_NE(sparkle, nullptr);
  EXPECT_TRUE(sparkle->getComponent<eng::ParticleSystem>()->isPlaying());
  EXPECT_EQ(Nail_Match::store_hand3, 5) << "the design is recorded for its replay";
  for (const eng::LogLine& line : eng::Log::lines())
    EXPECT_EQ(line.level, eng::LogLevel::Info) << line.message << " (" << line.context << ")";

  player().tap("BackToHands");
  ASSERT_TRUE(player().waitForScene(1, 0.5f));
  EXPECT_EQ(LoadingScreen::loadlevelindex, kHandSelection);
}

TEST_F(FingerVisit, APhotoOfTheHandIsSavedToTheAlbum) {
  enterFingerScene(1);
  designAndShowcase("1_pink", "3_hearts", "1_heart_gem");
  player().tap("Camera_btn");
  EXPECT_TRUE(player().shown("SharePanel"));
  player().tap("SaveButton");
  ASSERT_EQ(gallery().pictures().size(), 1u);
  EXPECT_EQ(gallery().pictures()[0].album, "Saffrine");
  EXPECT_EQ(gallery().pictures()[0].fileName, "Plumvale0.png");
  EXPECT_EQ(gallery().pictures()[0].image.width, 1018);
  EXPECT_EQ(gallery().pictures()[0].image.height, 656);
}

TEST_F(FingerVisit, ComingBackToTheFingerShowsItsRecordedDesignOnTheNail) {
  enterFingerScene(1);
  EXPECT_TRUE(Nail_color_stored::one_time3) << "the first visit is marked";
  EXPECT_FALSE(anyShownWithPrefix("replay_"));
  designAndShowcase("4_mint", "1_stripes", "2_pearls");

  // Back to the same finger (its flag still set): the record of the visit before shows.
  enterFingerScene(0);
  EXPECT_TRUE(player().shown("replay_polish_4_mint"));
  EXPECT_TRUE(player().shown("replay_pattern_1_stripes"));
  EXPECT_TRUE(player().shown("replay_jewel_2_pearls"));
  EXPECT_FALSE(player().shown("replay_glitter_4_lilac"));
}

}  // namespace
