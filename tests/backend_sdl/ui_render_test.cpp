// Screen-space UI drawn over the world: images, buttons in both interactable states, progress
// bars and text. The test canvas is one unit per pixel on the 120 x 200 window.

#include <gtest/gtest.h>

#include "backend_sdl/golden.h"
#include "backend_sdl/sdl_fixture.h"

namespace salon_test {
namespace {

using eng::Color32;

// Each test starts with a black world and an empty canvas, so a lit pixel can only come from the
// element under test.
class UiRenderTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    addCamera(5, {0, 0, 0, 1});
    canvas_ = &addPixelCanvas();
  }
  // Anchoring at {0, 0} measures positions from the canvas's bottom-left corner. With one unit per
  // pixel and read-back rows counted from the bottom, an element's centre is also the pixel to
  // sample: {30, 150} is read at (30, 150).
  template <class T>
  T& addElement(const char* name, eng::Vec2 centre, eng::Vec2 size) {
    auto& o = engine().createObject(name, canvas_);
    auto& e = o.addComponent<T>();
    e.anchor = {0, 0};
    e.size = size;
    o.transform().setLocalPosition({centre.x, centre.y, 0});
    return e;
  }
  // Lit pixels' bounding box columns [minX, maxX]; minX > maxX when nothing is lit.
  static std::pair<int, int> litColumns(const eng::Image& img) {
    // These starting values make hi - lo negative when no pixel is lit.
    int lo = img.width, hi = -1;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        // Red alone is enough for white text on black; the threshold leaves out the faintest
        // antialiased edge pixels.
        if (img.pixel(x, y).r > 100) lo = std::min(lo, x), hi = std::max(hi, x);
      }
    }
    return {lo, hi};
  }
  eng::GameObject* canvas_ = nullptr;
};

TEST_F(UiRenderTest, ButtonShowsWhetherItIsInteractable) {
  auto& on = addElement<eng::UIImage>("On", {30, 150}, {40, 30});
  auto& onButton = on.gameObject().addComponent<eng::UIButton>();
  auto& off = addElement<eng::UIImage>("Off", {90, 150}, {40, 30});
  off.color = {1, 0.5f, 0, 1};
  auto& offButton = off.gameObject().addComponent<eng::UIButton>();
  // The disabled tint multiplies the image's own colour: {1, 0.5, 0} times 0.5 gives 128, 64, 0.
  offButton.interactable = false;
  offButton.disabledTint = {0.5f, 0.5f, 0.5f, 1};
  eng::Image img = frame();
  EXPECT_TRUE(pixelNear(img, 30, 150, Color32{255, 255, 255, 255}));
  EXPECT_TRUE(pixelNear(img, 90, 150, Color32{128, 64, 0, 255}));
  EXPECT_TRUE(matchesGolden(img, "buttons_interactable"));

  // Swapping the states on live buttons checks that the tint is chosen anew for each frame. On
  // becomes 0.25 x 255 = 64, while Off returns to its untinted colour.
  onButton.interactable = false;
  offButton.interactable = true;
  onButton.disabledTint = {0.25f, 0.25f, 0.25f, 1};
  img = frame();
  EXPECT_TRUE(pixelNear(img, 30, 150, Color32{64, 64, 64, 255}));
  EXPECT_TRUE(pixelNear(img, 90, 150, Color32{255, 128, 0, 255}));
}

TEST_F(UiRenderTest, ProgressBarFillsFromTheLeftByItsValue) {
  auto& bar = addElement<eng::UIProgressBar>("Bar", {60, 100}, {100, 20});
  bar.color = {0.2f, 0.2f, 0.2f, 1};
  bar.fillColor = {0, 1, 0, 1};
  // The bar covers x 10 to 110 and y 90 to 110, so a quarter fill ends at x 35; the samples at 33
  // and 37 sit on either side of that edge.
  bar.setValue(0.25f);
  eng::Image img = frame();
  EXPECT_TRUE(pixelNear(img, 15, 100, Color32{0, 255, 0, 255}));
  EXPECT_TRUE(pixelNear(img, 33, 100, Color32{0, 255, 0, 255}));
  EXPECT_TRUE(pixelNear(img, 37, 100, Color32{51, 51, 51, 255}));
  EXPECT_TRUE(pixelNear(img, 105, 100, Color32{51, 51, 51, 255}));
  // Five pixels above the bar's top, where only the background may show.
  EXPECT_TRUE(pixelNear(img, 60, 115, Color32{0, 0, 0, 255}));
  EXPECT_TRUE(matchesGolden(img, "progress_bar"));
  bar.setValue(1);
  img = frame();
  EXPECT_TRUE(pixelNear(img, 105, 100, Color32{0, 255, 0, 255}));
}

TEST_F(UiRenderTest, ImageDrawsItsSpriteAndKeepsItsAspectWhenAsked) {
  eng::Image pic = eng::Image::filled(2, 1, Color32{255, 0, 0, 255});
  pic.setPixel(1, 0, Color32{0, 0, 255, 255});
  auto& img = addElement<eng::UIImage>("Pic", {60, 100}, {100, 100});
  img.sprite = eng::Sprite::whole(eng::Texture::fromImage(pic, "pic", eng::FilterMode::Point));
  img.preserveAspect = true;  // 2:1 in a square: 100 x 50, centred
  const eng::Image shot = frame();
  EXPECT_TRUE(pixelNear(shot, 30, 100, Color32{255, 0, 0, 255}));
  EXPECT_TRUE(pixelNear(shot, 90, 100, Color32{0, 0, 255, 255}));
  // Inside the element's square, which reaches y 150, but above the picture, which ends at y 125.
  EXPECT_TRUE(pixelNear(shot, 60, 140, Color32{0, 0, 0, 255}));
}

TEST_F(UiRenderTest, TextIsDrawnInsideItsRectangle) {
  auto& t = addElement<eng::UIText>("Title", {60, 100}, {110, 40});
  t.text = "Salon AV";
  t.fontSize = 24;
  const eng::Image img = frame();
  const auto [lo, hi] = litColumns(img);
  EXPECT_GE(lo, 5);
  EXPECT_LE(hi, 115);
  // The two bounds above also hold when nothing is lit (lo 120, hi -1); this one rejects an empty
  // frame.
  EXPECT_GT(hi - lo, 60);
  EXPECT_TRUE(matchesGolden(img, "text"));
}

TEST_F(UiRenderTest, TextAlignsLeftCentreOrRight) {
  auto& t = addElement<eng::UIText>("Label", {60, 100}, {100, 30});
  t.text = "Nail";
  t.fontSize = 20;
  struct Case {
    eng::TextAlign align;
    int expectLo, expectHi;  // -1: no bound checked
  };
  // The rectangle covers columns 10 to 109. The tolerance of 2 leaves room for the blank margin a
  // glyph may have at its sides.
  for (const Case& c : {Case{eng::TextAlign::Left, 10, -1}, Case{eng::TextAlign::Right, -1, 109},
                        Case{eng::TextAlign::Center, -1, -1}}) {
    t.align = c.align;
    const auto [lo, hi] = litColumns(frame());
    if (c.expectLo >= 0) {
      EXPECT_NEAR(lo, c.expectLo, 2);
    }
    if (c.expectHi >= 0) {
      EXPECT_NEAR(hi, c.expectHi, 2);
    }
    if (c.align == eng::TextAlign::Center) {
      // Centred text is lit evenly around x 60, so its first and last columns add up to about 120,
      // whatever the text's width.
      EXPECT_NEAR(lo + hi, 120, 3);
    }
  }
}

TEST_F(UiRenderTest, BoldTextIsHeavier) {
  auto& t = addElement<eng::UIText>("Label", {60, 100}, {110, 40});
  t.text = "Nails";
  t.fontSize = 24;
  // Sums the red byte of each four-byte pixel; for white text on black this measures how much the
  // glyphs cover.
  auto ink = [](const eng::Image& img) {
    long sum = 0;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) sum += img.rgba[i];
    return sum;
  };
  const long regular = ink(frame());
  t.bold = true;
  // Bold must have over 20% more ink, so a fallback to the regular face would fail here.
  // Multiplying before dividing matters, as 6 / 5 alone is 1 in integers.
  EXPECT_GT(ink(frame()), regular * 6 / 5);
}

}  // namespace
}  // namespace salon_test
