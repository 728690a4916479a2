// The log's in-memory sink: a ring of the recent lines in the game, every line when asked, and
// counts by level that cover dropped lines too.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"

namespace {

// Restores the default capacity whatever the test does.
struct ScopedLogCapacity {
  explicit ScopedLogCapacity(std::size_t lines) { eng::Log::setCapacity(lines); }
  ~ScopedLogCapacity() { eng::Log::setCapacity(eng::Log::kDefaultCapacity); }
};

TEST(LogRingTest, KeepsTheRecentLinesAndCountsEveryLine) {
  ScopedLogCapacity capacity(8);
  for (int i = 0; i < 100; ++i) {
    if (i % 10 == 0) {
      eng::Log::warning("line " + std::to_string(i));
    } else {
      eng::Log::info("line " + std::to_string(i));
    }
  }
  const auto& lines = eng::Log::lines();
  EXPECT_GE(lines.size(), 8u);
  EXPECT_LE(lines.size(), 10u);
  EXPECT_EQ(lines.back().message, "line 99");
  EXPECT_EQ(eng::Log::written(), 100u);
  EXPECT_EQ(eng::Log::firstKept() + lines.size(), 100u);
  EXPECT_EQ(lines.front().message, "line " + std::to_string(eng::Log::firstKept()));
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), 10);
  EXPECT_FALSE(eng::Log::contains("line 0"));
  eng::Log::clear();
  EXPECT_EQ(eng::Log::written(), 0u);
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), 0);
}

TEST(LogRingTest, CapacityZeroKeepsEveryLine) {
  ScopedLogCapacity capacity(0);
  for (int i = 0; i < 5000; ++i) eng::Log::info("line " + std::to_string(i));
  EXPECT_EQ(eng::Log::lines().size(), 5000u);
  EXPECT_TRUE(eng::Log::contains("line 0"));
  EXPECT_EQ(eng::Log::firstKept(), 0u);
}

}  // namespace
