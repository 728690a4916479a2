// Taking the photo: the capture camera, the flash, the shutter sound, the vibration setting and
// the share panel opened with the photo.

#include "capture/capture_messages.h"
#include "capture/photo_corner_fixture.h"
#include "shell/sounds.h"

namespace capture_test {
namespace {

// RenderLog notes whether the camera's object was on at the moment of the render call, which is
// how the test sees a state that lasts only inside takeScreenShot: off before the tap, on during
// the render, off again after it.
TEST_F(PhotoCorner, TheCaptureCameraIsOnOnlyForItsOneRender) {
  EXPECT_FALSE(captureCamera->activeSelf());
  EXPECT_EQ(capture->myCamera, captureCamera->getComponent<eng::Camera>());
  // Ten plain frames must leave the log empty. This shows that ordinary drawing does not pass
  // through renderCamera, so the single entry counted after the tap can only be the photo.
  player->frames(10);
  EXPECT_TRUE(backend->renders.empty());

  takePhoto();
  ASSERT_EQ(backend->renders.size(), 1u);
  EXPECT_EQ(backend->renders[0].camera, "CaptureCamera");
  EXPECT_TRUE(backend->renders[0].cameraActive);
  EXPECT_EQ(backend->renders[0].width, 1018);
  EXPECT_EQ(backend->renders[0].height, 656);
  EXPECT_FALSE(captureCamera->activeSelf());
  // The main camera is still the one the scene draws with and the pointer uses.
  EXPECT_EQ(engine->mainCamera()->name(), "Main Camera");
}

TEST_F(PhotoCorner, TakingAPhotoOpensThePanelWithItAndLocksTheOtherButtons) {
  takePhoto();
  ASSERT_NE(capture->photoTexture, nullptr);
  EXPECT_EQ(capture->photoTexture->width(), 1018);
  EXPECT_EQ(capture->photoTexture->height(), 656);
  // The null renderer fills the photo with the clear colour, so one pixel speaks for the picture:
  // 0.8, 0.2 and 0.4 times 255 give 204, 51 and 102.
  EXPECT_EQ(capture->photoTexture->getPixel(500, 300), kHandPixel);

  const eng::Sprite& sprite = capture->temp;
  EXPECT_EQ(sprite.texture, capture->photoTexture);
  EXPECT_EQ(sprite.rectX, 0);
  EXPECT_EQ(sprite.rectY, 0);
  EXPECT_EQ(sprite.rectW, 1018);
  EXPECT_EQ(sprite.rectH, 656);
  EXPECT_EQ(sprite.pivot.x, 0.5f);
  EXPECT_EQ(sprite.pivot.y, 0.5f);
  EXPECT_EQ(sprite.pixelsPerUnit, 100);

  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(preview->sprite.texture, capture->photoTexture);
  EXPECT_EQ(share->texture, capture->photoTexture);
  EXPECT_TRUE(buttonsLockedForThePanel());
  // The camera button has its own sound: a tap on it plays the shutter once and leaves the common
  // button sound at zero.
  EXPECT_EQ(playsOf(soundNumber(Sound::Shutter)), 1);
  EXPECT_EQ(playsOf(soundNumber(Sound::Button)), 0);

  pressClose();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(buttonsRestored());
  EXPECT_EQ(share->texture, capture->photoTexture);  // closing keeps the photo
  share->wa();                                       // hiding the hidden panel changes nothing
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(buttonsRestored());
}

TEST_F(PhotoCorner, TheFlashShowsForFourTenthsOfASecondOfGameTime) {
  EXPECT_FALSE(flash->activeSelf());
  takePhoto();
  EXPECT_TRUE(flash->activeSelf());
  // At 1/60 s a frame, 0.4 s is 24 frames: after 23 (about 0.383 s) the flash is still on, and one
  // more frame ends it.
  player->frames(23);
  EXPECT_TRUE(flash->activeSelf());
  player->frames(1);
  EXPECT_FALSE(flash->activeSelf());

  // A stopped clock holds the flash on.
  pressClose();
  takePhoto();
  engine->setTimeScale(0);
  player->frames(60);
  EXPECT_TRUE(flash->activeSelf());
  engine->setTimeScale(1);
  // 25 frames are about 0.417 s, enough to pass 0.4 s even if no game time had gone by before the
  // clock stopped.
  player->frames(25);
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(PhotoCorner, OnlyAStoredVibrationOfOneVibrates) {
  struct Case {
    const char* what;
    void (*store)(eng::SettingsStore&);
    int vibrations;
  };
  // The setting is compared as a stored integer, so neither another non-zero number nor the text
  // "1" counts as on, and a missing key means off.
  const Case cases[] = {
      {"absent", [](eng::SettingsStore& s) { s.deleteKey("Vibration"); }, 0},
      {"1", [](eng::SettingsStore& s) { s.setInt("Vibration", 1); }, 1},
      {"0", [](eng::SettingsStore& s) { s.setInt("Vibration", 0); }, 0},
      {"2", [](eng::SettingsStore& s) { s.setInt("Vibration", 2); }, 0},
      {"the text \"1\"", [](eng::SettingsStore& s) { s.setString("Vibration", "1"); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.store(settings());
    // One device serves the whole loop and its count keeps growing, so each case looks at the
    // difference.
    const int before = device->vibrationCount();
    takePhoto();
    EXPECT_EQ(device->vibrationCount() - before, c.vibrations);
    // The panel hides the camera button while it is open, so without this the next round's tap
    // would have nothing to hit.
    pressClose();
  }
}

TEST_F(PhotoCorner, ANewCaptureReplacesThePreviewAndTheStoredPhoto) {
  takePhoto();
  const eng::TexturePtr first = capture->photoTexture;

  // The panel is open, so a new photo comes from a direct call, as the scene could make.
  capture->myCamera->backgroundColor = {0.1f, 0.6f, 0.3f, 1.0f};
  capture->takeScreenShot();
  ASSERT_NE(capture->photoTexture, first);
  // 0.1, 0.6 and 0.3 times 255 are 25.5, 153 and 76.5. The expected 26, 153 and 77 show that
  // channels are rounded to the nearest byte, not cut off.
  EXPECT_EQ(capture->photoTexture->getPixel(0, 0), (eng::Color32{26, 153, 77, 255}));
  EXPECT_EQ(first->getPixel(0, 0), kHandPixel);  // the earlier photo is left as it was
  EXPECT_EQ(preview->sprite.texture, capture->photoTexture);
  EXPECT_EQ(share->texture, capture->photoTexture);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(buttonsLockedForThePanel());
}

// The clear colour has alpha 0 here, yet the expected pixel has alpha 255: the capture keeps the
// colour and forces the photo opaque.
TEST_F(PhotoCorner, APhotoIsOpaqueWhateverTheCameraClearsWith) {
  capture->myCamera->backgroundColor = {0.8f, 0.2f, 0.4f, 0.0f};
  takePhoto();
  EXPECT_EQ(capture->photoTexture->getPixel(10, 10), kHandPixel);
}

struct PanelThatCannotOpen : PhotoCorner {
  // No launch here: launch() reads `options`, so each case sets them first and starts its own
  // engine. Until then the fixture's scene pointers are null.
  void SetUp() override {}
};

TEST_F(PanelThatCannotOpen, LeavesTheButtonsUsable) {
  struct Case {
    const char* what;
    SceneOptions scene;
    const eng::LogText<0>& error;
  };
  const Case cases[] = {
      {"empty capture size", {true, 0, 656}, msg::NoPhotoTaken},
      {"no share panel on the main camera", {false, 1018, 656}, msg::NoSharePanelOnCamera},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    options = c.scene;
    launch();
    // Cleared after the launch, so an error found below comes from the tap and not from starting
    // the scene or from the case before.
    eng::Log::clear();
    takePhoto();
    EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Error, c.error));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(buttonsRestored());
    EXPECT_FALSE(captureCamera->activeSelf());
  }
}

}  // namespace
}  // namespace capture_test
