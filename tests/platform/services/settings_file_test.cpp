// The settings file on disk: where it lives, surviving a restart, atomic replacement, and
// corrupt, unreadable and unwritable files.

#include <sys/stat.h>

#include <chrono>

#include "platform/core/log.h"
#include "platform/services/services_messages.h"
#include "platform/services/settings_store.h"
#include "service_test_support.h"

namespace eng {
namespace {

using testing::listFolder;
using testing::readFile;
using testing::ScopedEnv;
using testing::ScopedFileSizeLimit;
using testing::TempDir;
using testing::writeFile;

class SettingsFileTest : public ::testing::Test {
 protected:
  std::unique_ptr<SettingsStore> open() {
    return std::make_unique<SettingsStore>(std::make_unique<FileSettingsStorage>(file),
                                           "nailsalon");
  }

  TempDir dir;
  std::filesystem::path file = dir / "nailsalon" / "settings.txt";
};

TEST_F(SettingsFileTest, ValuesSurviveARestartAndNoTemporaryFileIsLeft) {
  {
    auto store = open();
    store->setString("music_on", "off");
    store->setString("note", "line one\nline two = done ✓");
    store->setInt("LastImage", 7);
    store->setFloat("CameraSize", 5.123456789f);
  }
  auto store = open();
  EXPECT_EQ(store->getString("music_on"), "off");
  EXPECT_EQ(store->getString("note"), "line one\nline two = done ✓");
  EXPECT_EQ(store->getInt("LastImage"), 7);
  EXPECT_EQ(store->getFloat("CameraSize"), 5.123456789f);
  EXPECT_EQ(listFolder(file.parent_path()), std::vector<std::string>{"settings.txt"});
  EXPECT_EQ(Log::count(LogLevel::Error), 0);
}

// The kept-aside copies of the settings file, oldest first (their names sort by time).
std::vector<std::string> keptAside(const std::filesystem::path& file) {
  std::vector<std::string> copies;
  for (const std::string& name : listFolder(file.parent_path()))
    if (name.rfind("settings.txt.corrupt-", 0) == 0) copies.push_back(name);
  return copies;
}

TEST_F(SettingsFileTest, CorruptFileIsKeptAsideAndTheNextWriteIsGood) {
  const std::string valid = "nailsalon settings 1\ns sound_on=off\ni FirstTime=1\nend\n";
  const char garbage[] = "\xde\xad\xbe\xef\0\x01 not settings\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"garbage", std::string(garbage, sizeof garbage - 1)},
      {"truncated", valid.substr(0, valid.size() - 6)},
      {"over a megabyte", valid + std::string(1100000, 'x')},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    Log::clear();
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    writeFile(file, bytes);

    auto store = open();
    EXPECT_FALSE(store->has("sound_on"));
    EXPECT_EQ(Log::countPrefix(msg::SettingsCorruptKeptAside, {file.string()}), 1);
    const std::vector<std::string> copies = keptAside(file);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(file.parent_path() / copies[0]), bytes);
    EXPECT_FALSE(std::filesystem::exists(file));

    store->setInt("FirstTime", 2);
    EXPECT_EQ(open()->getInt("FirstTime"), 2);
    EXPECT_EQ(Log::count(LogLevel::Error), 1);
  }
}

// One corrupt copy never replaces another: each has a name of its own, and the three newest
// are kept.
TEST_F(SettingsFileTest, TheThreeNewestCorruptCopiesAreKept) {
  std::filesystem::create_directories(file.parent_path());
  for (int i = 1; i <= 5; ++i) {
    writeFile(file, "corrupt " + std::to_string(i));
    open();
  }
  const std::vector<std::string> copies = keptAside(file);
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(readFile(file.parent_path() / copies[0]), "corrupt 3");
  EXPECT_EQ(readFile(file.parent_path() / copies[2]), "corrupt 5");
}

// What cannot be read is not corrupt: it stays where it is, the store runs on defaults, nothing
// blocks or grows; its first write replaces it when it can.
TEST_F(SettingsFileTest, UnreadableFileIsLeftAloneAndDefaultsUsed) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the runtime's file system on node has no FIFOs or device links; the browser "
                  "build keeps its settings in localStorage";
#endif
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path&);
    bool writable;  // whether a write can replace what is there
  };
  const Case cases[] = {
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f); },
       false},
      {"a FIFO nobody writes to",
       [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, true},
      {"a link to an endless device",
       [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::clear();
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    c.make(file);
    auto store = open();
    EXPECT_EQ(Log::countPrefix(msg::SettingsUnreadable, {file.string()}), 1);
    EXPECT_TRUE(keptAside(file).empty());
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file)));

    store->setString("sound_on", "on");
    EXPECT_EQ(store->getString("sound_on"), "on");
    if (c.writable) {
      EXPECT_EQ(open()->getString("sound_on"), "on");
    }
  }
}

TEST_F(SettingsFileTest, CrlfLineEndsAreRead) {
  std::filesystem::create_directories(file.parent_path());
  writeFile(file, "nailsalon settings 1\r\ns sound_on=off\r\ni FirstTime=1\r\nend\r\n");
  auto store = open();
  EXPECT_EQ(store->getString("sound_on"), "off");
  EXPECT_EQ(store->getInt("FirstTime"), 1);
  EXPECT_EQ(Log::count(LogLevel::Error), 0);
}

// Temporaries of writes killed by earlier runs go at start-up; anything else stays.
TEST_F(SettingsFileTest, StaleTemporariesAreRemovedAtStartUp) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the runtime's file system on node does not keep the file times set; the browser "
                  "build keeps its settings in localStorage";
#endif
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path folder = file.parent_path();
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // pid 0 is never a process of ours: no live writer.
  for (const char* name : {".settings.txt.tmp-0-0", ".settings.txt.tmp-0-17", ".other.png.tmp-0-3",
                           ".settings.txt.tmp-x-1", "settings.txt.tmp-0-2", "notes.txt"}) {
    writeFile(folder / name, "partial");
    std::filesystem::last_write_time(folder / name, old);
  }
  // Set ahead: file times come from a coarser clock than the process's start time.
  writeFile(folder / ".settings.txt.tmp-0-99", "written after this process started");
  std::filesystem::last_write_time(
      folder / ".settings.txt.tmp-0-99",
      std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
  open();
  EXPECT_EQ(listFolder(folder),
            (std::vector<std::string>{".settings.txt.tmp-0-99", ".settings.txt.tmp-x-1",
                                      "notes.txt", "settings.txt.tmp-0-2"}));
  EXPECT_TRUE(Log::contains(msg::SettingsLeftoversRemoved, {3, folder.string()}));
}

TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFileIntact) {
  open()->setString("sound_on", "on");
  const std::string before = readFile(file);

  auto store = open();
  {
    // The new text is longer than the old file, so it cannot be written in full.
    ScopedFileSizeLimit limit(before.size());
    store->setString("note", std::string(200, 'x'));
  }
  EXPECT_EQ(readFile(file), before);
  EXPECT_EQ(listFolder(file.parent_path()), std::vector<std::string>{"settings.txt"});
  EXPECT_EQ(store->getString("note"), std::string(200, 'x'));
  EXPECT_EQ(Log::countPrefix(msg::SettingsNotSaved, {file.string()}), 1);
  EXPECT_EQ(open()->getString("note"), "");
}

TEST_F(SettingsFileTest, FolderThatCannotBeCreatedIsReportedAndValuesStayInMemory) {
  writeFile(dir / "blocker", "a regular file, not a folder");
  const std::filesystem::path blocked = dir / "blocker" / "nailsalon" / "settings.txt";
  SettingsStore store(std::make_unique<FileSettingsStorage>(blocked), "nailsalon");
  EXPECT_EQ(Log::count(LogLevel::Error), 0);  // nothing there yet is not an error

  store.setInt("LastImage", 1);
  EXPECT_EQ(store.getInt("LastImage"), 1);
  EXPECT_EQ(Log::countPrefix(msg::SettingsNotSaved, {blocked.string()}), 1);
}

}  // namespace
}  // namespace eng
