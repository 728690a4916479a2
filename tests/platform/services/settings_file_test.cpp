// The settings file on disk: where it lives, surviving a restart, atomic replacement, and
// corrupt, unreadable and unwritable files.

#include "platform/core/log.h"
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
    return std::make_unique<SettingsStore>(std::make_unique<FileSettingsStorage>(file));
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

TEST_F(SettingsFileTest, CorruptFileIsKeptAsideAndTheNextWriteIsGood) {
  const std::string valid = "nailsalon settings 1\ns sound_on=off\ni FirstTime=1\nend\n";
  const char garbage[] = "\xde\xad\xbe\xef\0\x01 not settings\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"garbage", std::string(garbage, sizeof garbage - 1)},
      {"truncated", valid.substr(0, valid.size() - 6)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    Log::clear();
    std::filesystem::create_directories(file.parent_path());
    writeFile(file, bytes);

    auto store = open();
    EXPECT_FALSE(store->has("sound_on"));
    EXPECT_EQ(Log::countPrefix("Settings in " + file.string() + " are corrupt ("), 1);
    EXPECT_EQ(readFile(file.string() + ".corrupt"), bytes);
    EXPECT_FALSE(std::filesystem::exists(file));

    store->setInt("FirstTime", 2);
    EXPECT_EQ(open()->getInt("FirstTime"), 2);
    EXPECT_EQ(Log::count(LogLevel::Error), 1);
    std::filesystem::remove(file);
  }
}

TEST_F(SettingsFileTest, UnreadableFileIsKeptAside) {
  // A folder where the file should be cannot be read as text (whoever runs the test).
  std::filesystem::create_directories(file);
  auto store = open();
  EXPECT_EQ(Log::countPrefix("Settings in " + file.string() + " could not be read ("), 1);
  EXPECT_TRUE(std::filesystem::is_directory(file.string() + ".corrupt"));

  store->setString("sound_on", "on");
  EXPECT_EQ(open()->getString("sound_on"), "on");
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
  EXPECT_EQ(Log::countPrefix("Settings could not be saved to " + file.string() + ": "), 1);
  EXPECT_EQ(open()->getString("note"), "");
}

TEST_F(SettingsFileTest, FolderThatCannotBeCreatedIsReportedAndValuesStayInMemory) {
  writeFile(dir / "blocker", "a regular file, not a folder");
  const std::filesystem::path blocked = dir / "blocker" / "nailsalon" / "settings.txt";
  SettingsStore store(std::make_unique<FileSettingsStorage>(blocked));
  EXPECT_EQ(Log::count(LogLevel::Error), 0);  // nothing there yet is not an error

  store.setInt("LastImage", 1);
  EXPECT_EQ(store.getInt("LastImage"), 1);
  EXPECT_EQ(Log::countPrefix("Settings could not be saved to " + blocked.string() + ": "), 1);
}

TEST_F(SettingsFileTest, DefaultPathFollowsTheConfigFolderRules) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv config("XDG_CONFIG_HOME", "/custom/config");
    EXPECT_EQ(FileSettingsStorage::defaultPath(), "/custom/config/nailsalon/settings.txt");
  }
  {
    ScopedEnv config("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(FileSettingsStorage::defaultPath(), "/home/player/.config/nailsalon/settings.txt");
  }
  ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(FileSettingsStorage::defaultPath(), "/home/player/.config/nailsalon/settings.txt");
}

}  // namespace
}  // namespace eng
