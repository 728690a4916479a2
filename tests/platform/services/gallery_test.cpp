// The gallery: PNG files in album folders, never overwriting, never leaving the album, failures
// reported; where the desktop gallery lives; and the recording gallery used by game tests.

#include "platform/services/gallery.h"

#include "platform/core/log.h"
#include "platform/services/services_messages.h"
#include "platform/services/user_dirs.h"
#include "png_test_images.h"
#include "service_test_support.h"

namespace eng {
namespace {

using testing::decodeRaw;
using testing::listFolder;
using testing::patternImage;
using testing::readFile;
using testing::ScopedEnv;
using testing::ScopedFileSizeLimit;
using testing::TempDir;
using testing::writeFile;

// Saves pictures into temporary folders and compares the returned status with the log and with
// what is really on disk, where a failed save must leave no picture. bytesOf turns the text read
// from a saved file into bytes for the raw decoder, which shows the rows in file order. The
// recording gallery is then held to the same statuses for taken and refused names. Two plain
// functions are checked from tables: the reader of the desktop's pictures entry, and the count of
// old photos that have to go for a new one.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
  const std::string text = readFile(file);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

class FileGalleryTest : public ::testing::Test {
 protected:
  // Declared before the gallery that writes into it, so the folder is removed only after the
  // gallery is gone.
  TempDir root;
  FileGallery gallery{root.path()};
};

TEST_F(FileGalleryTest, SavesAPngThatDecodesToThePictureTopRowFirst) {
  const Image image = patternImage(7, 4);
  const GalleryResult result = gallery.save(image, "Saffrine", "Plumvale0.png");
  ASSERT_TRUE(result.ok()) << result.reason;
  EXPECT_EQ(result.path, root / "Saffrine" / "Plumvale0.png");
  EXPECT_TRUE(gallery.exists("Saffrine", "Plumvale0.png"));
  // The listing holds the final name alone, so nothing else that a save creates on the way may
  // remain.
  EXPECT_EQ(listFolder(root / "Saffrine"), std::vector<std::string>{"Plumvale0.png"});
  EXPECT_TRUE(Log::contains(LogLevel::Info, msg::GallerySaved, {result.path.string()}));

  const testing::RawPng raw = decodeRaw(bytesOf(result.path));
  ASSERT_EQ(raw.width, 7);
  ASSERT_EQ(raw.height, 4);
  for (int row = 0; row < 4; ++row) {
    // Images keep their bottom row first and the file its top row, so file row 0 is image row 3.
    for (int x = 0; x < 7; ++x) EXPECT_EQ(raw.pixel(x, row), image.pixel(x, 3 - row));
  }
}

TEST_F(FileGalleryTest, NeverOverwritesAPicture) {
  ASSERT_TRUE(gallery.save(patternImage(), "Saffrine", "Plumvale0.png").ok());
  const std::string first = readFile(root / "Saffrine" / "Plumvale0.png");

  // A different size from the first picture, so that an overwrite would show in the bytes compared
  // below.
  const GalleryResult again = gallery.save(patternImage(9, 9), "Saffrine", "Plumvale0.png");
  EXPECT_EQ(again.status, GalleryStatus::Exists);
  EXPECT_EQ(again.reason, "exists");
  EXPECT_EQ(readFile(root / "Saffrine" / "Plumvale0.png"), first);
  EXPECT_TRUE(
      Log::contains(LogLevel::Error, msg::GalleryNotSaved, {again.path.string(), "exists"}));

  // Any entry takes the name, even one that is not a picture.
  std::filesystem::create_directory(root / "Saffrine" / "taken.png");
  EXPECT_EQ(gallery.save(patternImage(), "Saffrine", "taken.png").status, GalleryStatus::Exists);
  EXPECT_EQ(listFolder(root / "Saffrine"),
            (std::vector<std::string>{"Plumvale0.png", "taken.png"}));
}

// A save killed in an earlier run leaves a hidden temporary; the next save into that album
// sweeps it, and touches nothing else.
TEST_F(FileGalleryTest, TheFirstSaveSweepsTemporariesOfKilledSaves) {
  const std::filesystem::path album = root / "Saffrine";
  std::filesystem::create_directories(album);
  // An hour back, so the files read as left by an earlier run and not by this one. Both get the
  // same age, which means that the name alone must tell the temporary from the picture to keep.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {".Plumvale3.png.tmp-0-4", "Plumvale2.png"}) {
    writeFile(album / name, "earlier");
    std::filesystem::last_write_time(album / name, old);
  }
  ASSERT_TRUE(gallery.save(patternImage(), "Saffrine", "Plumvale0.png").ok());
  EXPECT_EQ(listFolder(album), (std::vector<std::string>{"Plumvale0.png", "Plumvale2.png"}));
  // The count of 1 shows that the sweep took the temporary and no other file.
  EXPECT_TRUE(Log::contains(msg::GalleryLeftoversRemoved, {1, album.string()}));
}

TEST_F(FileGalleryTest, RefusesNamesThatCouldLeaveTheAlbum) {
  // The text with a zero inside needs its length, 8, spelled out, as a plain literal would end at
  // the zero. "x..y" would stay inside the album, but two dots in a row are refused anywhere in a
  // name.
  const std::vector<std::string> badNames = {
      "", ".", "..", "../up", "a/b", "/abs", "a\\b", "x..y", std::string("nul\0.png", 8),
  };
  for (const std::string& bad : badNames) {
    SCOPED_TRACE(bad);
    Log::clear();
    // Each bad name is tried as the album and then as the file. The log is cleared every round, so
    // exactly two refusals must be found at its end.
    EXPECT_EQ(gallery.save(patternImage(), bad, "Plumvale0.png").status,
              GalleryStatus::InvalidName);
    EXPECT_EQ(gallery.save(patternImage(), "Saffrine", bad).status, GalleryStatus::InvalidName);
    EXPECT_FALSE(gallery.exists(bad, "Plumvale0.png"));
    EXPECT_FALSE(gallery.exists("Saffrine", bad));
    EXPECT_EQ(Log::countPrefix(msg::GalleryNotSaved), 2);
  }
  EXPECT_TRUE(listFolder(root.path()).empty());
  // "../up" would have made this folder beside the root, where a look into the root alone would
  // not find it.
  EXPECT_TRUE(listFolder(root.path().parent_path() / "up").empty());
}

TEST_F(FileGalleryTest, ReportsAnAlbumThatCannotBeWritten) {
  writeFile(root / "Saffrine", "a file where the album folder should be");
  const GalleryResult result = gallery.save(patternImage(), "Saffrine", "Plumvale0.png");
  EXPECT_EQ(result.status, GalleryStatus::WriteFailed);
  // Fills both slots, but the reason goes on after these words, so the line is asked for by its
  // prefix.
  EXPECT_EQ(Log::countPrefix(msg::GalleryNotSaved,
                             {result.path.string(), "cannot create the album folder "}),
            1);

  // Here the gallery's own root lies below a plain file, so not even that folder can be made.
  FileGallery underAFile(root / "Saffrine" / "pictures");
  EXPECT_EQ(underAFile.save(patternImage(), "Album", "a.png").status, GalleryStatus::WriteFailed);
}

TEST_F(FileGalleryTest, AFullDiskLeavesNoPartialPicture) {
  // The lambda confines the limit to this one save: it is lifted on return, before the listing and
  // before the second try, which has to succeed.
  const GalleryResult result = [&] {
    // 16 bytes end inside the PNG header, as the signature and the header chunk alone take 33, so
    // the write is sure to break off.
    ScopedFileSizeLimit limit(16);
    return gallery.save(patternImage(64, 64), "Saffrine", "Plumvale0.png");
  }();
  EXPECT_EQ(result.status, GalleryStatus::WriteFailed);
  EXPECT_TRUE(listFolder(root / "Saffrine").empty());
  EXPECT_FALSE(gallery.exists("Saffrine", "Plumvale0.png"));
  // The name is still free for the next try.
  EXPECT_TRUE(gallery.save(patternImage(64, 64), "Saffrine", "Plumvale0.png").ok());
}

TEST_F(FileGalleryTest, RefusesAnEmptyImage) {
  EXPECT_EQ(gallery.save(Image{}, "Saffrine", "Plumvale0.png").status, GalleryStatus::InvalidImage);
  // The refusal comes before any folder is made: not even the album exists afterwards.
  EXPECT_TRUE(listFolder(root.path()).empty());
}

TEST(UserDirsTest, PicturesEntryIsParsedLikeTheShellWould) {
  const std::filesystem::path home = "/home/player";
  // The last valid entry wins, so a then b gives b. A path must be quoted and absolute, or start
  // with $HOME as a whole name: "$HOMEWORK" is another variable and gives nothing, not
  // "/home/player" with "WORK" added.
  const std::vector<std::pair<std::string, std::optional<std::filesystem::path>>> cases = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/player/Pictures"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/data/pics\"",
       "/data/pics"},
      {"XDG_PICTURES_DIR=\"$HOME/My \\\"Shots\\\"\"\n", "/home/player/My \"Shots\""},
      {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/player/b"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/player"},
      {"XDG_PICTURES_DIR=\"relative/pics\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOMEWORK/pics\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=$HOME/unquoted\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOME/unterminated\n", std::nullopt},
      {"#XDG_PICTURES_DIR=\"/commented\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    // Compares optionals, so "no entry" is kept apart from an empty path.
    EXPECT_EQ(parsePicturesDir(text, home), expected) << text;
  }
}

class RecordingGalleryTest : public ::testing::Test {
 protected:
  RecordingGallery gallery;
};

TEST_F(RecordingGalleryTest, RecordsSavesAndKeepsTheRealRules) {
  const Image image = patternImage();
  EXPECT_TRUE(gallery.save(image, "Saffrine", "Plumvale0.png").ok());
  EXPECT_TRUE(gallery.save(image, "Saffrine", "Plumvale1.png").ok());
  EXPECT_EQ(gallery.save(image, "Saffrine", "Plumvale1.png").status, GalleryStatus::Exists);
  EXPECT_EQ(gallery.save(image, "Saffrine", "../Plumvale2.png").status, GalleryStatus::InvalidName);
  // Four saves were tried, but the taken name and the bad name leave no record.
  ASSERT_EQ(gallery.pictures().size(), 2u);
  EXPECT_EQ(gallery.pictures()[1].fileName, "Plumvale1.png");
  EXPECT_EQ(gallery.pictures()[1].image.rgba, image.rgba);
  EXPECT_TRUE(gallery.exists("Saffrine", "Plumvale0.png"));
  // A name is taken only within its own album.
  EXPECT_FALSE(gallery.exists("Other", "Plumvale0.png"));
}

TEST_F(RecordingGalleryTest, FailsWhenToldAndRecordsNothing) {
  gallery.setFailing(true);
  const GalleryResult result = gallery.save(patternImage(), "Saffrine", "Plumvale0.png");
  EXPECT_EQ(result.status, GalleryStatus::WriteFailed);
  EXPECT_TRUE(gallery.pictures().empty());
  EXPECT_FALSE(gallery.exists("Saffrine", "Plumvale0.png"));
  // There is no folder on disk behind this gallery, so the log names the picture as album/file.
  // The reason is left open, which makes this a prefix question.
  EXPECT_EQ(Log::countPrefix(msg::GalleryNotSaved, {"Saffrine/Plumvale0.png"}), 1);
}

// The browser's album cap: the oldest photos go first, only as many as the new one needs.
TEST(AlbumCapTest, LetsTheOldestGoUntilTheNewPhotoFits) {
  struct Case {
    // Sizes in bytes by age, oldest in front; the result counts how many go from the front.
    std::vector<std::uint64_t> oldestFirst;
    std::uint64_t newBytes, cap;
    std::size_t go;
  };
  const Case cases[] = {
      {{}, 5, 10, 0},         // an empty album
      {{3, 3}, 4, 10, 0},     // exactly at the cap
      {{3, 3}, 5, 10, 1},     // one over: the oldest goes
      {{1, 1, 8}, 5, 10, 3},  // the big newest one must go too
      {{4, 4}, 11, 10, 2},    // never fits: all go (the caller keeps none)
      {{9, 1}, 1, 10, 1},     // the first to go makes room for several
  };
  for (const Case& c : cases) {
    // For {1, 1, 8} with 5 new bytes and a cap of 10 the total is 15; dropping from the front
    // gives 14, 13 and then 5, so three go. For {9, 1} with 1 new byte, 11 falls to 2 after the
    // first.
    EXPECT_EQ(photosToLetGo(c.oldestFirst, c.newBytes, c.cap), c.go)
        << c.oldestFirst.size() << " photos, new " << c.newBytes << ", cap " << c.cap;
  }
}

}  // namespace
}  // namespace eng
