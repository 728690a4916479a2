// "My photos": what the album shows of the gallery's folder, newest first and a page at a time,
// what it does with files it cannot read, and that deleting removes exactly the photo shown,
// only after the confirmation.

#include <gtest/gtest.h>

#include <algorithm>

#include "capture/album_fixture.h"
#include "platform/services/services_messages.h"
#include "shell/UiControl.h"

namespace capture_test {
namespace {

using eng::testing::listFolder;

TEST_F(AlbumScene, AnEmptyAlbumSaysSoAndClosesBackToPlay) {
  std::filesystem::remove_all(album);  // not even the folder yet
  launch();
  EXPECT_FALSE(player->shown("AlbumPopup"));
  openAlbum();
  ASSERT_TRUE(player->shown("AlbumPopup"));
  EXPECT_TRUE(player->shown("AlbumEmpty"));
  EXPECT_FALSE(player->shown("AlbumCell0"));
  EXPECT_FALSE(player->shown("AlbumNext"));
  EXPECT_TRUE(UiControl::Gameplay_Pause);
  // Frames and taps go on working at time scale 0, which is how the album can still be closed
  // while play is paused.
  EXPECT_EQ(engine->timeScale(), 0);
  // A popup over the album (the back key's exit popup) resumes play as it closes: the album,
  // still open, pauses it again.
  UiControl::Gameplay_Pause = false;
  // Sets by hand the state a closing popup would leave. One frame must be enough for the open
  // album to pause play again.
  engine->setTimeScale(1);
  player->frames(1);
  EXPECT_TRUE(UiControl::Gameplay_Pause);
  EXPECT_EQ(engine->timeScale(), 0);
  player->tap("AlbumClose");
  EXPECT_FALSE(player->shown("AlbumPopup"));
  EXPECT_FALSE(UiControl::Gameplay_Pause);
  EXPECT_EQ(engine->timeScale(), 1);
}

// Uses a photo of 1018 by 656, so that a scaled thumbnail and the full picture can be told apart
// by their size.
TEST_F(AlbumScene, OnePhotoShowsItsThumbnailAfterALoadingCueThenLarge) {
  addPhoto("Plumvale0.png", 1, 1018, 656);
  launch();
  // Tapped directly, since openAlbum also steps four frames and would run past the loading state.
  player->tap("AlbumButton");
  // Asked for, not read yet on the frame of the tap: the cell shows its loading cue.
  EXPECT_TRUE(player->shown("AlbumCell0"));
  player->frames(2);
  EXPECT_FALSE(player->shown("AlbumCell0Loading"));
  EXPECT_FALSE(player->shown("AlbumEmpty"));
  EXPECT_FALSE(player->shown("AlbumCell1"));
  const eng::Sprite& thumb = cellSprite(0);
  ASSERT_TRUE(thumb.valid());
  EXPECT_LE(thumb.texture->width(), AlbumController::kThumbnailWidth);
  EXPECT_LE(thumb.texture->height(), AlbumController::kThumbnailHeight);

  player->tap("AlbumCell0");
  player->frames(2);
  ASSERT_TRUE(player->shown("AlbumViewer"));
  EXPECT_EQ(controller->shownPhoto(), "Plumvale0.png");
  const eng::Sprite& large = player->object("AlbumPhoto")->getComponent<eng::UIImage>()->sprite;
  ASSERT_TRUE(large.valid());
  // The full width shows that the viewer reads the file again at its own size and doesn't enlarge
  // the thumbnail.
  EXPECT_EQ(large.texture->width(), 1018);
  EXPECT_FALSE(player->shown("AlbumPhotoLoading"));
  EXPECT_FALSE(player->shown("AlbumShare")) << "the desktop cannot share";
  player->tap("AlbumBack");
  EXPECT_FALSE(player->shown("AlbumViewer"));
}

TEST_F(AlbumScene, SixtyPhotosComeNewestFirstTwelveAPage) {
  // Numbers and change times rise together, so photo 59 is both the newest and the highest.
  for (int i = 0; i < 60; ++i) addPhoto("Plumvale" + std::to_string(i) + ".png", i);
  launch();
  openAlbum();
  const std::vector<std::string> files = shownFiles();
  ASSERT_EQ(files.size(), 60u);
  EXPECT_EQ(files.front(), "Plumvale59.png");
  EXPECT_EQ(files.back(), "Plumvale0.png");
  EXPECT_EQ(player->object("AlbumPage")->getComponent<eng::UIText>()->text, "1 / 5");
  EXPECT_FALSE(player->shown("AlbumPrevious"));
  // Sixty photos at twelve a page make five pages, so four taps lead from the first to the last.
  // page() counts from 0, so it gives 4 where the label would count 5.
  for (int page = 1; page < 5; ++page) player->tap("AlbumNext");
  EXPECT_EQ(controller->page(), 4);
  EXPECT_FALSE(player->shown("AlbumNext"));
  EXPECT_TRUE(player->shown("AlbumCell11"));
  // Cell numbers start again on each page: cell 11 on page 4 is photo 4 * 12 + 11 = 59 of the
  // list, the oldest.
  player->tap("AlbumCell11");
  EXPECT_EQ(controller->shownPhoto(), "Plumvale0.png");
}

// Between equal times 10 must come before 9, which a plain text comparison would reverse.
// Plumvale2.png has the lowest number but is two seconds newer, so time outranks the number. The
// temporary file is the newest of all and still must not be listed, nor may the folder.
TEST_F(AlbumScene, PhotosOfTheSameAgeGoByTheirNumber) {
  addPhoto("Plumvale9.png", 5);
  addPhoto("Plumvale10.png", 5);
  addPhoto("Plumvale2.png", 7);
  addFile(".Plumvale11.png.tmp-1-0", "half written", 9);  // an atomic write's temporary
  std::filesystem::create_directories(album / "folder");
  // Checked after the files are made, because setAge finds out only by reading a time back.
  if (!changeTimesKept) GTEST_SKIP() << "this file system keeps no change times";
  launch();
  openAlbum();
  EXPECT_EQ(shownFiles(),
            (std::vector<std::string>{"Plumvale2.png", "Plumvale10.png", "Plumvale9.png"}));
}

TEST_F(AlbumScene, AFileItCannotReadShowsThePlaceholderAndALogLine) {
  addPhoto("Plumvale0.png", 1);
  // A PNG cut short after its header, and a foreign file.
  std::string png = eng::testing::readFile(album / "Plumvale0.png");
  // The PNG signature and header chunk take 33 bytes, so 60 bytes still look like a PNG but can't
  // hold the whole file. The two bad files thus fail for different reasons, and each must log its
  // own.
  addFile("Plumvale1.png", png.substr(0, 60), 2);
  addFile("notes.txt", "not a picture", 3);
  launch();
  openAlbum();
  const std::vector<std::string> files = shownFiles();
  ASSERT_EQ(files.size(), 3u);
  // Looks the cell up by name, so the test doesn't depend on the order. A list position equals a
  // cell number only on the first page, which three files don't fill.
  const auto cellOf = [&files](const std::string& name) {
    return static_cast<int>(std::find(files.begin(), files.end(), name) - files.begin());
  };
  const eng::Sprite placeholder = controller->placeholder;
  ASSERT_TRUE(placeholder.valid());
  EXPECT_EQ(cellSprite(cellOf("notes.txt")).texture, placeholder.texture);
  EXPECT_EQ(cellSprite(cellOf("Plumvale1.png")).texture, placeholder.texture);
  // The readable photo keeps its own texture, so bad files beside it don't spoil it.
  EXPECT_NE(cellSprite(cellOf("Plumvale0.png")).texture, placeholder.texture);
  EXPECT_TRUE(eng::Log::contains(eng::msg::AlbumCannotShow, {"notes.txt", "not a PNG picture"}));
  EXPECT_TRUE(
      eng::Log::contains(eng::msg::AlbumCannotShow, {"Plumvale1.png", "a damaged PNG picture"}));
  // Large, it is the placeholder too.
  player->tap("AlbumCell" + std::to_string(cellOf("Plumvale1.png")));
  player->frames(2);
  EXPECT_EQ(player->object("AlbumPhoto")->getComponent<eng::UIImage>()->sprite.texture,
            placeholder.texture);
}

TEST_F(AlbumScene, DeleteRemovesExactlyThePhotoShownOnlyAfterYes) {
  for (int i = 0; i < 3; ++i) addPhoto("Plumvale" + std::to_string(i) + ".png", i);
  // Its name begins with the full name of the photo to be deleted, so a match by prefix would
  // remove it too.
  addFile("Plumvale1.png.bak", "a copy beside it", 0);
  launch();
  openAlbum();
  // Newest first, the times 2, 1, 0 put photo 1 in the second cell.
  player->tap("AlbumCell1");  // Plumvale1.png
  ASSERT_EQ(controller->shownPhoto(), "Plumvale1.png");
  player->tap("AlbumDelete");
  ASSERT_TRUE(player->shown("AlbumConfirm"));
  player->tap("AlbumDeleteNo");
  EXPECT_FALSE(player->shown("AlbumConfirm"));
  // Three photos and the copy are all still there.
  EXPECT_EQ(listFolder(album).size(), 4u) << "no answered no";

  // Answering no leaves the viewer on the same photo, so delete can be tapped again without
  // reopening it.
  player->tap("AlbumDelete");
  player->tap("AlbumDeleteYes");
  EXPECT_FALSE(player->shown("AlbumViewer"));
  std::vector<std::string> left = listFolder(album);
  // Sorted so that the comparison doesn't depend on the order in which the folder is listed.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{"Plumvale0.png", "Plumvale1.png.bak", "Plumvale2.png"}));
  EXPECT_EQ(shownFiles(),
            (std::vector<std::string>{"Plumvale2.png", "Plumvale0.png", "Plumvale1.png.bak"}));
}

// The file disappears while it is open in the viewer. A delete that went by position in a fresh
// listing would hit Plumvale0.png, which has moved up to the first place.
TEST_F(AlbumScene, APhotoGoneBeforeItsDeleteTakesNothingElse) {
  addPhoto("Plumvale0.png", 0);
  addPhoto("Plumvale1.png", 1);
  launch();
  openAlbum();
  player->tap("AlbumCell0");                         // Plumvale1.png
  std::filesystem::remove(album / "Plumvale1.png");  // removed by the player meanwhile
  player->tap("AlbumDelete");
  player->tap("AlbumDeleteYes");
  EXPECT_EQ(listFolder(album), (std::vector<std::string>{"Plumvale0.png"}));
  // The vanished photo must leave the album's list as well, though there was no file left to
  // delete.
  EXPECT_EQ(shownFiles(), (std::vector<std::string>{"Plumvale0.png"}));
}

}  // namespace
}  // namespace capture_test
