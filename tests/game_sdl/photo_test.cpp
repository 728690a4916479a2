// The hand overview after three fingers were done, drawn by the real renderer: the designs on
// their nails, then the camera button's photo in the share panel and the saved notice.

#include <gtest/gtest.h>

#include <set>

#include "design/Nail_Match.h"
#include "game_sdl/game_window.h"
#include "level/Hand_working.h"
#include "scenes/hand_look.h"

namespace game_sdl_test {
namespace {

// How many different colours a picture holds (sampled): a photo of the hand has many.
std::size_t colourCount(const eng::Image& image) {
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image.height; y += 5) {
    for (int x = 0; x < image.width; x += 5) {
      const eng::Color32 c = image.pixel(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 |
                     c.b);
    }
  }
  return colours.size();
}

class PhotoOfTheHand : public GameWindow {
 protected:
  void SetUp() override {
    content::HandLook::chosen = content::SkinTone::Dark;
    // Little finger: pink polish with polka dots; middle: gold glitter with a diamond; thumb:
    // blue polish with a french tip. The thumb was the last finger, already recorded.
    Hand_working::counter = 3;
    Hand_working::Hand1 = Hand_working::Hand3 = Hand_working::Hand5 = true;
    Nail_Match::color1 = true;
    Nail_Match::hand_1_done = 1;
    Nail_Match::ptrn1 = true;
    Nail_Match::ptrn_1_done = 2;
    Nail_Match::hand_3_done = 0;
    Nail_Match::ring3 = true;
    Nail_Match::ring_3_done = 0;
    Nail_Match::color5 = true;
    Nail_Match::hand_5_done = 5;
    Nail_Match::ptrn5 = true;
    Nail_Match::ptrn_5_done = 0;
    GameWindow::SetUp();
    launch(kHandOverview);
    frames(5);
  }
};

TEST_F(PhotoOfTheHand, ShowsTheDesignsThenPhotographsTheHandAndSavesIt) {
  EXPECT_TRUE(shown("lil_finger_polish_1_pink"));
  EXPECT_TRUE(shown("lil_finger_patterns_2_polka"));
  EXPECT_TRUE(shown("middle_finger_glitter_0_gold"));
  EXPECT_TRUE(shown("middle_finger_jewels_0_diamond"));
  EXPECT_TRUE(shown("thumb_polish_5_blue"));
  EXPECT_TRUE(shown("camera_btn"));
  screenshot("4_hand_overview_designs");

  tap("camera_btn");
  ASSERT_TRUE(shown("SharePanel"));
  const eng::Sprite& preview = object("SharingReference")->getComponent<eng::UIImage>()->sprite;
  ASSERT_TRUE(preview.valid());
  EXPECT_GT(colourCount(preview.texture->image()), 40u);
  frames(30);  // the flash is over
  screenshot("4_share_panel");

  tap("SaveButton");
  frames(40);  // the notice slides in
  ASSERT_EQ(gallery().pictures().size(), 1u);
  EXPECT_EQ(gallery().pictures()[0].fileName, "Plumvale0.png");
  screenshot("4_photo_saved");
}

}  // namespace
}  // namespace game_sdl_test
