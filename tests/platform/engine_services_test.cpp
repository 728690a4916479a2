// The engine's services across a restart: settings written in one run are there in the next,
// and a corrupt file is kept aside while the game starts on defaults.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/null/headless_engine.h"
#include "platform/engine.h"
#include "platform/services/service_test_support.h"

namespace {

// Runs headless engines on a settings file in a temporary directory and checks what a later engine
// reads from the same path. The helper gives each engine its own storage object, so values pass
// between runs through the file.
eng::ServiceSet servicesOn(const std::filesystem::path& file) {
  return eng::makeHeadlessServices(std::make_unique<eng::FileSettingsStorage>(file));
}

TEST(EngineServices, SettingsSurviveAnEngineRestart) {
  eng::testing::TempDir dir;
  const auto file = dir / "settings.txt";
  {
    // The inner scope destroys this engine before the second one opens the file.
    eng::HeadlessEngine e(servicesOn(file));
    e.services().settings->setString("music_on", "off");
    e.services().settings->setFloat("CameraSize", 9.1f);
  }
  eng::HeadlessEngine again(servicesOn(file));
  EXPECT_EQ(again.services().settings->getString("music_on"), "off");
  EXPECT_FLOAT_EQ(again.services().settings->getFloat("CameraSize"), 9.1f);
}

TEST(EngineServices, CorruptSettingsAreKeptAsideAndDefaultsUsed) {
  eng::testing::TempDir dir;
  const auto file = dir / "settings.txt";
  std::ofstream(file) << "\x01\x02 not a settings file";
  eng::HeadlessEngine e(servicesOn(file));
  EXPECT_FALSE(e.services().settings->has("music_on"));
  EXPECT_EQ(e.services().settings->getInt("FirstTime"), 0);
  int keptAside = 0;
  // Searching backwards from position 0 matches only a prefix, so any suffix after the dash counts
  // and the plain settings.txt does not.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    keptAside += entry.path().filename().string().rfind("settings.txt.corrupt-", 0) == 0 ? 1 : 0;
  EXPECT_EQ(keptAside, 1);
  EXPECT_GE(eng::Log::count(eng::LogLevel::Error), 1);
  e.services().settings->setInt("FirstTime", 1);
  // The first engine is still alive here, so the new value must reach the file without waiting for
  // its destructor.
  eng::HeadlessEngine again(servicesOn(file));
  EXPECT_EQ(again.services().settings->getInt("FirstTime"), 1);
}

}  // namespace
