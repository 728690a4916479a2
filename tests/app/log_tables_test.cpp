// The game's log tables, all of them together: every message is written the way its slots
// promise, and no two messages can be told apart only by their id.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/app_messages.h"
#include "canvas/canvas_messages.h"
#include "capture/capture_messages.h"
#include "design/design_messages.h"
#include "level/level_messages.h"
#include "platform/backend/gles/gles_messages.h"
#include "platform/backend/openal/openal_messages.h"
#include "platform/backend/sdl/sdl_messages.h"
#include "platform/backend/web/web_messages.h"
#include "platform/core/core_messages.h"
#include "platform/engine/engine_messages.h"
#include "platform/render/render_messages.h"
#include "platform/services/services_messages.h"
#include "scenes/scenes_messages.h"
#include "shell/shell_messages.h"

namespace {

std::vector<const eng::LogMessage*> everyMessage() {
  std::vector<const eng::LogMessage*> all;
  const auto add = [&all](const auto& table) {
    all.insert(all.end(), std::begin(table), std::end(table));
  };
  add(eng::msg::kCoreMessages);
  add(eng::msg::kEngineMessages);
  add(eng::msg::kRenderMessages);
  add(eng::msg::kServicesMessages);
  add(eng::msg::kGlesMessages);
  add(eng::msg::kOpenAlMessages);
  add(eng::msg::kSdlMessages);
  add(eng::msg::kWebMessages);
  add(msg::kCanvasMessages);
  add(msg::kLevelMessages);
  add(msg::kDesignMessages);
  add(msg::kShellMessages);
  add(msg::kCaptureMessages);
  add(msg::kScenesMessages);
  add(msg::kAppMessages);
  return all;
}

TEST(LogTables, EveryTextIsWrittenAndItsBracesAreSlots) {
  for (const eng::LogMessage* m : everyMessage()) {
    EXPECT_FALSE(m->text.empty()) << m->id;
    // A brace outside "{}" would be a slot misspelt ("{0}", "{ }") and written as it is.
    const std::size_t slots = eng::logSlotCount(m->text);
    EXPECT_EQ(std::count(m->text.begin(), m->text.end(), '{'), static_cast<long>(slots)) << m->id;
    EXPECT_EQ(std::count(m->text.begin(), m->text.end(), '}'), static_cast<long>(slots)) << m->id;
  }
}

TEST(LogTables, NoTwoMessagesShareAnIdOrAText) {
  std::map<std::string_view, std::string_view> idOfText;
  std::map<std::string_view, int> uses;
  for (const eng::LogMessage* m : everyMessage()) {
    ++uses[m->id];
    // A value written on its own (a layer's name, a measured width) has no text to share.
    if (m->text == "{}") continue;
    const auto [at, added] = idOfText.emplace(m->text, m->id);
    EXPECT_TRUE(added) << m->id << " repeats the text of " << at->second << ": " << m->text;
  }
  for (const auto& [id, n] : uses) EXPECT_EQ(n, 1) << id << " is an id in " << n << " tables";
}

}  // namespace
