// Saving the photo: the storage permissions, the numbered names in the album, never
// overwriting, and failures that keep the counter and the panel.

#include <sys/stat.h>
#include <unistd.h>

#include "capture/capture_messages.h"
#include "capture/photo_corner_fixture.h"
#include "platform/render/png_codec.h"

namespace capture_test {
namespace {

using eng::testing::readFile;
using eng::testing::ScopedFileSizeLimit;
using eng::testing::writeFile;

using Names = std::vector<std::string>;

TEST_F(PhotoCorner, TheSavedFileIsTheCaptureAsA1018By656Png) {
  takePhoto();
  pressSave();
  ASSERT_EQ(albumFiles(), Names{"Plumvale0.png"});
  eng::Image saved;
  ASSERT_TRUE(eng::readPngFile(album / "Plumvale0.png", saved));
  EXPECT_EQ(saved.width, 1018);
  EXPECT_EQ(saved.height, 656);
  // Every byte is compared with the texture in memory, so the file must keep the size, the row
  // order and the alpha as well as the colours.
  EXPECT_EQ(saved.rgba, capture->photoTexture->image().rgba);
  // Coordinates count from zero, so (1017, 655) is the last pixel of a 1018 by 656 image.
  EXPECT_EQ(saved.pixel(1017, 655), kHandPixel);
  EXPECT_TRUE(eng::Log::contains(msg::SaveImageEntered));
  EXPECT_TRUE(eng::Log::contains(msg::PermissionAllowed));
  EXPECT_TRUE(eng::Log::contains(msg::SavingToGallery));
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
  // Where the platform has no storage permissions, the device answers "granted".
  EXPECT_TRUE(device->permissionRequests().empty());
}

TEST_F(PhotoCorner, NumbersStartAtZeroAndCountOnAcrossARestart) {
  EXPECT_FALSE(settings().has("LastImage"));
  takePhoto();
  pressSave();
  EXPECT_EQ(albumFiles(), Names{"Plumvale0.png"});
  // LastImage holds the next number to try, not the last one used: after Plumvale0.png it is 1.
  EXPECT_EQ(settings().getInt("LastImage"), 1);

  launch();
  // The relaunch made a new settings store, so this 1 was read back from the file.
  EXPECT_EQ(settings().getInt("LastImage"), 1);
  takePhoto();
  pressSave();
  EXPECT_EQ(albumFiles(), (Names{"Plumvale0.png", "Plumvale1.png"}));
  EXPECT_EQ(settings().getInt("LastImage"), 2);
}

// Saving does not use up the photo or close the panel at once, so a second press writes the same
// bytes under the next number.
TEST_F(PhotoCorner, SavingTheSamePhotoTwiceWritesTwoFiles) {
  takePhoto();
  pressSave();
  pressSave();
  EXPECT_EQ(albumFiles(), (Names{"Plumvale0.png", "Plumvale1.png"}));
  EXPECT_EQ(readFile(album / "Plumvale0.png"), readFile(album / "Plumvale1.png"));
  EXPECT_EQ(settings().getInt("LastImage"), 2);
}

TEST_F(PhotoCorner, APhotoAlreadyInTheAlbumIsSkippedNotOverwritten) {
  // The settings were reset while the album kept its photos.
  std::filesystem::create_directories(album);
  writeFile(album / "Plumvale0.png", "an older photo");
  writeFile(album / "Plumvale1.png", "another older photo");
  takePhoto();
  pressSave();
  EXPECT_EQ(albumFiles(), (Names{"Plumvale0.png", "Plumvale1.png", "Plumvale2.png"}));
  EXPECT_EQ(readFile(album / "Plumvale0.png"), "an older photo");
  EXPECT_EQ(readFile(album / "Plumvale1.png"), "another older photo");
  // With no counter stored, 0 and 1 are tried and found taken and 2 is written. The counter then
  // moves to one past the number used, 3, so the next save does not walk over the old names again.
  EXPECT_EQ(settings().getInt("LastImage"), 3);
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
}

TEST_F(PhotoCorner, ANegativeCounterStartsFromZero) {
  settings().setInt("LastImage", -4);
  takePhoto();
  pressSave();
  EXPECT_EQ(albumFiles(), Names{"Plumvale0.png"});
  EXPECT_EQ(settings().getInt("LastImage"), 1);
}

TEST_F(PhotoCorner, MissingPermissionsAreRequestedAndNothingIsSavedUntilGranted) {
  const std::string write = ScreenshotController::kWritePermission;
  const std::string read = ScreenshotController::kReadPermission;
  struct Case {
    const char* what;
    bool writeGranted, readGranted;
    Names requests;
  };
  // Only the missing permissions are asked for, and when both are missing the write request comes
  // before the read one.
  const Case cases[] = {
      {"both missing", false, false, {write, read}},
      {"write missing", false, true, {write}},
      {"read missing", true, false, {read}},
  };
  // Successful saves over all rounds. The album and counter carry on from case to case, so both
  // must equal this number before and after each granted save.
  int saves = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    device->setPermissionGranted(write, c.writeGranted);
    device->setPermissionGranted(read, c.readGranted);
    takePhoto();
    eng::Log::clear();
    // The device keeps its requests from earlier rounds, so only those added after this point are
    // compared.
    const std::size_t before = device->permissionRequests().size();
    pressSave();
    EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::SaveImageEntered));
    EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::PermissionNotGiven));
    EXPECT_FALSE(eng::Log::contains(msg::PermissionAllowed));
    EXPECT_FALSE(eng::Log::contains(msg::NoticeShown));
    const Names& all = device->permissionRequests();
    EXPECT_EQ(Names(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.requests);
    EXPECT_EQ(albumFiles().size(), static_cast<std::size_t>(saves));
    EXPECT_EQ(settings().getInt("LastImage"), saves);
    EXPECT_TRUE(panel->activeSelf());

    // The player grants them and presses save again.
    device->setPermissionGranted(write, true);
    device->setPermissionGranted(read, true);
    // Granting alone saves nothing; it takes this second press. The log is not cleared in between,
    // and PermissionAllowed was absent above, so its appearance belongs to this press.
    pressSave();
    ++saves;
    EXPECT_TRUE(eng::Log::contains(msg::PermissionAllowed));
    EXPECT_EQ(albumFiles().size(), static_cast<std::size_t>(saves));
    EXPECT_EQ(settings().getInt("LastImage"), saves);
    pressClose();
  }
}

// A save that fails logs the gallery's reason, keeps the counter, shows the failure text and
// leaves the panel open; once the album can be written again the next press saves as number 0.
class FailingAlbum : public PhotoCorner {
 protected:
  // Call this with the fault already in place and nothing saved yet, since it expects number 0 and
  // no stored counter.
  void expectFailedSaveKeepsThePanel() {
    takePhoto();
    eng::Log::clear();
    pressSave();
    // The match covers the message up to and including the file name; the gallery's reason differs
    // from fault to fault and is not compared.
    EXPECT_EQ(eng::Log::countPrefix(msg::PhotoNotSaved, {"Plumvale0.png"}), 1);
    EXPECT_FALSE(settings().has("LastImage"));
    EXPECT_EQ(noticeText->text, capture->failedNoticeText);
    EXPECT_TRUE(eng::Log::contains(msg::NoticeShown));
    player->frames(30);
    EXPECT_EQ(noticeY(), ScreenshotController::kNoticeShownY);
    // 30 + 160 frames are about 3.17 s, past the notice's 3 s. After a good save the panel would
    // have closed by now; after a failed one it stays, so the player can try again.
    player->frames(160);  // the notice has slid out again
    EXPECT_EQ(noticeY(), ScreenshotController::kNoticeHiddenY);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(buttonsLockedForThePanel());
  }
  // Relies on the panel left open by the failed save: the same photo is saved without taking
  // another.
  void expectTheNextSaveWorks() {
    pressSave();
    EXPECT_TRUE(std::filesystem::is_regular_file(album / "Plumvale0.png"));
    EXPECT_EQ(settings().getInt("LastImage"), 1);
    EXPECT_EQ(noticeText->text, kSavedText);
  }
};

TEST_F(FailingAlbum, WhenTheAlbumNameIsTakenByAFile) {
  std::filesystem::create_directories(galleryRoot);
  // A plain file now has the album's path, so the folder cannot be created until it is removed.
  writeFile(album, "not a folder");
  expectFailedSaveKeepsThePanel();
  std::filesystem::remove(album);
  expectTheNextSaveWorks();
}

TEST_F(FailingAlbum, WhenTheDiskIsFull) {
  {
    // The limit ends with this block, so the retry below runs without it.
    const ScopedFileSizeLimit full(64);
    expectFailedSaveKeepsThePanel();
  }
  EXPECT_EQ(albumFiles(), Names{});  // no partial file left behind
  expectTheNextSaveWorks();
}

TEST_F(FailingAlbum, WhenTheAlbumFolderIsReadOnly) {
  std::filesystem::create_directories(album);
  ASSERT_EQ(chmod(album.c_str(), 0555), 0);
  // Mode 0555 does not stop a privileged user such as root, for whom this save would succeed. The
  // fault cannot be produced then, so the test is skipped.
  if (access(album.c_str(), W_OK) == 0) {
    chmod(album.c_str(), 0755);
    GTEST_SKIP() << "this user may write into read-only folders";
  }
  expectFailedSaveKeepsThePanel();
  // The retry has to create a file in the folder, so write permission must be back first.
  chmod(album.c_str(), 0755);
  expectTheNextSaveWorks();
}

}  // namespace
}  // namespace capture_test
