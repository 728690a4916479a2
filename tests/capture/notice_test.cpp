// The saved notice: in over 0.5 s, held 2 s, out over 0.5 s, then the panel closes and the
// buttons come back; closing early and taking a new photo meanwhile.

#include "capture/capture_messages.h"
#include "capture/photo_corner_fixture.h"
#include "shell/sounds.h"

namespace capture_test {
namespace {

// The notice takes 3 s from the save press (0.5 s in, 2 s held, 0.5 s out). Frames of 1/60 s
// summed in single precision land a frame or two either side of that, so the tests look at
// 2.9 s (still out) and 3.1 s (done).
constexpr int kNoticeStillOut = 174;
constexpr int kNoticeDone = 186;

TEST_F(PhotoCorner, TheNoticeSlidesInHoldsSlidesOutThenClosesThePanel) {
  takePhoto();
  pressSave();
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::NoticeShown));
  EXPECT_EQ(playsOf(soundNumber(Sound::Button)), 1);
  EXPECT_EQ(noticeText->text, kSavedText);

  player->frames(15);
  EXPECT_GT(noticeY(), ScreenshotController::kNoticeHiddenY);
  EXPECT_LT(noticeY(), ScreenshotController::kNoticeShownY);
  player->frames(15);
  EXPECT_EQ(noticeY(), ScreenshotController::kNoticeShownY);
  player->frames(119);  // still held
  EXPECT_EQ(noticeY(), ScreenshotController::kNoticeShownY);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(buttonsLockedForThePanel());

  player->frames(kNoticeStillOut - 30 - 119);
  EXPECT_GT(noticeY(), ScreenshotController::kNoticeHiddenY);
  EXPECT_TRUE(panel->activeSelf());
  player->frames(kNoticeDone - kNoticeStillOut);
  EXPECT_EQ(noticeY(), ScreenshotController::kNoticeHiddenY);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(buttonsRestored());
}

TEST_F(PhotoCorner, ClosingDuringTheNoticeHidesThePanelAtOnceAndTheNoticeStillFinishes) {
  takePhoto();
  pressSave();
  player->frames(60);
  pressClose();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(buttonsRestored());
  EXPECT_EQ(noticeY(), ScreenshotController::kNoticeShownY);

  // Something else hid the camera button meanwhile; the notice's end restores it again.
  cameraButton->gameObject().setActive(false);
  settingButton->interactable = false;
  player->frames(kNoticeDone - 62);
  EXPECT_EQ(noticeY(), ScreenshotController::kNoticeHiddenY);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(buttonsRestored());
}

TEST_F(PhotoCorner, ANoticeLeftFromAnEarlierPhotoDoesNotCloseTheNewPhotosPanel) {
  takePhoto();
  pressSave();
  player->frames(30);
  pressClose();
  takePhoto();
  ASSERT_TRUE(panel->activeSelf());
  player->frames(kNoticeDone);
  EXPECT_EQ(noticeY(), ScreenshotController::kNoticeHiddenY);  // it finished its motion
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(buttonsLockedForThePanel());
}

TEST_F(PhotoCorner, ASecondSaveDuringTheNoticeRestartsIt) {
  takePhoto();
  pressSave();
  player->frames(100);
  pressSave();
  EXPECT_EQ(albumFiles().size(), 2u);
  player->frames(kNoticeStillOut);
  // The first notice would have closed the panel long ago; the second one is still out.
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_GT(noticeY(), ScreenshotController::kNoticeHiddenY);
  player->frames(kNoticeDone - kNoticeStillOut);
  EXPECT_EQ(noticeY(), ScreenshotController::kNoticeHiddenY);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(buttonsRestored());
}

TEST_F(PhotoCorner, TheNoticeRunsOnGameTime) {
  takePhoto();
  pressSave();
  engine->setTimeScale(0);
  player->frames(kNoticeDone * 2);
  EXPECT_LT(noticeY(), ScreenshotController::kNoticeShownY);
  EXPECT_TRUE(panel->activeSelf());
  engine->setTimeScale(1);
  player->frames(kNoticeDone);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace capture_test
