// The autoplay through the real scenes and the real renderer in an off-screen window, for each
// reference variant: every checkpoint is reached, each has its screenshot, and the two photos in
// the album show what the scenes showed: the painted colour on the nail in the close-up, and on
// the middle finger's nail of the whole hand.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game_sdl/game_window.h"
#include "scenes/assets.h"
#include "scenes/autoplay.h"
#include "scenes/scene_builders.h"

namespace game_sdl_test {
namespace {

constexpr int kPhotoWidth = 1018, kPhotoHeight = 656;

// The blue of the autoplay's polish (#4CC9F0) and its shading, not the lilac, pink or skin around.
bool blue(eng::Color32 c) {
  return c.b > 170 && c.r < 150 && c.g > 140 && c.b > c.r + 60;
}

// The share of blue pixels in a photo around a world rectangle seen by a camera centred at
// `centre` showing `halfHeight` units up and down.
float blueShare(const eng::Image& photo, eng::Vec3 centre, float halfHeight, eng::Vec2 worldMin,
                eng::Vec2 worldMax) {
  const float unitsToPixels = static_cast<float>(photo.height) / (2 * halfHeight);
  const auto px = [&](float x) {
    return static_cast<int>((x - centre.x) * unitsToPixels + photo.width / 2.0f);
  };
  const auto py = [&](float y) {
    return static_cast<int>((y - centre.y) * unitsToPixels + photo.height / 2.0f);
  };
  int all = 0, blues = 0;
  for (int y = std::max(0, py(worldMin.y)); y < std::min(photo.height, py(worldMax.y)); y += 3) {
    for (int x = std::max(0, px(worldMin.x)); x < std::min(photo.width, px(worldMax.x)); x += 3) {
      ++all;
      blues += blue(photo.pixel(x, y));
    }
  }
  return all > 0 ? static_cast<float>(blues) / static_cast<float>(all) : 0;
}

// The share of blue pixels in a rectangle of the photo given in shares of its width and height.
float blueShareOfPhoto(const eng::Image& photo, eng::Vec2 min, eng::Vec2 max) {
  const float w = static_cast<float>(photo.width), h = static_cast<float>(photo.height);
  const float halfHeight = 1;  // any: the rectangle is mapped back to pixels as given
  const float unitsPerPixel = 2 * halfHeight / h;
  const auto world = [&](eng::Vec2 share) {
    return eng::Vec2{(share.x - 0.5f) * w * unitsPerPixel, (share.y - 0.5f) * h * unitsPerPixel};
  };
  return blueShare(photo, {0, 0, 0}, halfHeight, world(min), world(max));
}

const eng::RecordingGallery::Picture* photoNamed(eng::RecordingGallery& gallery,
                                                 const std::string& name) {
  for (const auto& p : gallery.pictures())
    if (p.album == "Saffrine" && p.fileName == name) return &p;
  return nullptr;
}

class AutoplayRoad : public GameWindow, public ::testing::WithParamInterface<int> {};

TEST_P(AutoplayRoad, ReachesEveryCheckpointAndItsPhotosShowTheDesign) {
  const int variant = GetParam();
  content::registerGameScenes(engine());
  std::ostringstream report;
  content::AutoplayOptions options;
  options.variant = variant;
  options.screenshotDir = screenshotDir() / ("autoplay_variant" + std::to_string(variant));
  options.report = &report;
  options.seed = 7;
  ASSERT_EQ(content::runAutoplay(engine(), options), 0) << report.str();
  EXPECT_NE(report.str().find("every checkpoint reached"), std::string::npos);
  int shots = 0;
  for (const auto& entry : std::filesystem::directory_iterator(options.screenshotDir))
    shots += entry.path().extension() == ".png";
  EXPECT_EQ(shots, 17) << "a screenshot per checkpoint";

  // The close-up, framed on the nail: blue across the middle of the photo where the plate is,
  // none at the photo's left edge, which shows the backdrop beside the fingertip.
  const auto* nail = photoNamed(gallery(), "Plumvale0.png");
  ASSERT_NE(nail, nullptr);
  ASSERT_EQ(nail->image.width, kPhotoWidth);
  ASSERT_EQ(nail->image.height, kPhotoHeight);
  EXPECT_GT(blueShareOfPhoto(nail->image, {0.35f, 0.25f}, {0.65f, 0.75f}), 0.35f);
  EXPECT_LT(blueShareOfPhoto(nail->image, {0, 0}, {0.15f, 1}), 0.02f);

  // The whole hand, as the overview's capture camera frames it: blue on the middle nail only.
  const auto* hand = photoNamed(gallery(), "Plumvale1.png");
  ASSERT_NE(hand, nullptr);
  ASSERT_EQ(hand->image.width, kPhotoWidth);
  const eng::GameObject* captureObject = player().object("CaptureCamera");
  ASSERT_NE(captureObject, nullptr);
  const eng::Vec3 centre = captureObject->transform().position();
  const float halfHeight = captureObject->getComponent<eng::Camera>()->orthographicSize;
  const auto nailOf = [&](const std::string& finger) {
    const eng::GameObject* o = player().object(finger + "_polish_5_blue");
    return o != nullptr ? o->transform().position() : eng::Vec3{};
  };
  const eng::Vec3 middle = nailOf("middle_finger"), ring = nailOf("ring_finger");
  EXPECT_GT(blueShare(hand->image, centre, halfHeight, {middle.x - 0.15f, middle.y - 0.2f},
                      {middle.x + 0.15f, middle.y + 0.2f}),
            0.3f);
  EXPECT_LT(blueShare(hand->image, centre, halfHeight, {ring.x - 0.15f, ring.y - 0.2f},
                      {ring.x + 0.15f, ring.y + 0.2f}),
            0.02f);
}

INSTANTIATE_TEST_SUITE_P(Variants, AutoplayRoad, ::testing::Values(0, 1, 2));

// With the art folder gone every picture is a stand-in and each logs a warning: the road may
// still be playable, but the autoplay fails at its first checkpoint, naming the problem.
class AutoplayWithoutArt : public GameWindow {};

TEST_F(AutoplayWithoutArt, FailsAtTheFirstCheckpointOnTheLoggedWarnings) {
  const std::filesystem::path previous = content::Assets::get().root();
  const eng::testing::TempDir empty;
  content::Assets::get().setRoot(empty.path());
  content::registerGameScenes(engine());
  std::ostringstream report;
  content::AutoplayOptions options;
  options.report = &report;
  const int result = content::runAutoplay(engine(), options);
  content::Assets::get().setRoot(previous);
  EXPECT_EQ(result, 1);
  EXPECT_NE(report.str().find("autoplay:  1/17 launch: FAILED: "), std::string::npos)
      << report.str();
  EXPECT_NE(report.str().find("warning: Missing picture"), std::string::npos) << report.str();
}

}  // namespace
}  // namespace game_sdl_test
