// The capture camera's picture: one render of a camera into a target of the photo's size,
// read back bottom row first, without the screen-space UI.

#include <gtest/gtest.h>

#include "backend_sdl/golden.h"
#include "backend_sdl/sdl_fixture.h"
#include "platform/backend/gles/gles_messages.h"

namespace salon_test {
namespace {

using eng::Color32;

TEST_F(SdlTest, CaptureCameraRendersAtThePhotoSizeTheRightWayUp) {
  addCamera(5, {0, 0, 0, 1});
  auto& capObj = engine().createObject("Capture Camera");
  capObj.transform().setPosition({0, 0, -10});
  auto& cap = capObj.addComponent<eng::Camera>();
  cap.isMain = false;
  cap.orthographicSize = 3.28f;  // 100 pixels per unit at 656 pixels tall
  cap.backgroundColor = {0, 0, 0.5f, 1};
  auto white = solidTexture(100, 100, {255, 255, 255, 255});
  auto addSprite = [&](eng::Vec3 pos, eng::Color c) {
    auto& o = engine().createObject("mark");
    o.transform().setPosition(pos);
    auto& s = o.addComponent<eng::SpriteRenderer>();
    s.sprite = eng::Sprite::whole(white, 100);
    s.color = c;
  };
  addSprite({-4, 2.5f, 0}, {1, 0, 0, 1});  // top left of the photo
  addSprite({4, -2.5f, 0}, {0, 1, 0, 1});  // bottom right
  // A full-screen UI panel: on the screen, never in the photo.
  auto& panel = engine().createObject("Panel", &addPixelCanvas());
  panel.addComponent<eng::UIImage>().size = {1000, 1000};
  engine().step(1.0f / 60.0f);

  const eng::Image photo = engine().renderCameraToImage(cap, 1018, 656);
  ASSERT_EQ(photo.width, 1018);
  ASSERT_EQ(photo.height, 656);
  // Row 0 is the bottom: the red mark sits in the high rows, the green one in the low rows.
  EXPECT_TRUE(pixelNear(photo, 109, 578, Color32{255, 0, 0, 255}));
  EXPECT_TRUE(pixelNear(photo, 909, 78, Color32{0, 255, 0, 255}));
  EXPECT_TRUE(pixelNear(photo, 109, 78, Color32{0, 0, 128, 255}));
  EXPECT_TRUE(pixelNear(photo, 509, 328, Color32{0, 0, 128, 255}));
  // The camera's own size is back to the screen's after the capture.
  EXPECT_EQ(cap.pixelWidth(), kWindowWidth);
  EXPECT_TRUE(pixelNear(engine().captureScreen(), 60, 100, Color32{255, 255, 255, 255}));
}

TEST_F(SdlTest, CaptureLargerThanTheGpuAllowsGivesAnEmptyPictureAndAnError) {
  auto& cam = addCamera();
  const eng::Image photo = engine().renderCameraToImage(cam, 100000, 10);
  EXPECT_TRUE(photo.empty());
  EXPECT_EQ(eng::Log::countPrefix(eng::msg::RenderTargetSizeUnsupported), 1);
}

}  // namespace
}  // namespace salon_test
