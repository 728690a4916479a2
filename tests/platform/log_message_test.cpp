// Messages of the log tables: the slot formatter, and the id-based writes and questions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace {

// Checks the log tables in two steps: the formatter alone, over rows of text and values, and then
// the log itself, which takes messages by id and is asked for them again. The table macro turns
// its entries into constants that carry their slot count in their type, so the static_asserts
// below settle the counts at compile time. The id test first clears the log and then writes three
// lines; its later counts hold only for exactly those three.
#define TEST_LOG_MESSAGES(X)            \
  X(Fixed, "Nothing to fill")           \
  X(OneSlot, "Picture {} is missing")   \
  X(TwoSlots, "Moved {} files from {}") \
  X(SlotsAtTheEnds, "{} and {}")        \
  X(LoneBrace, "Set {x} to {} (was {)")
SALON_LOG_TABLE(kTestMessages, TEST_LOG_MESSAGES)

static_assert(eng::logSlotCount("") == 0);
static_assert(eng::logSlotCount("{}{}") == 2);
// Only an adjacent pair counts as a slot: a space between the braces, or an opening brace that
// ends the text, makes none.
static_assert(eng::logSlotCount("{ }{") == 0);
static_assert(std::is_same_v<decltype(TwoSlots), const eng::LogText<2>>);
static_assert(std::is_same_v<decltype(LoneBrace), const eng::LogText<1>>);

TEST(LogMessageTest, FillsTheSlotsInOrder) {
  struct Case {
    std::string_view text;
    std::vector<eng::LogArg> values;
    bool stopAtOpenSlot;
    std::string expected;
  };
  const Case cases[] = {
      {"Nothing to fill", {}, false, "Nothing to fill"},
      {"Moved {} files from {}", {3, "Saffrine"}, false, "Moved 3 files from Saffrine"},
      {"{} and {}", {"a", "b"}, false, "a and b"},
      {"{}{}", {-7, std::string("x")}, false, "-7x"},
      {"Set {x} to {} (was {)", {"4"}, false, "Set {x} to 4 (was {)"},
      // Values are written as they are, "{}" in them included; a null text is written as nothing.
      {"{} and {}", {"{}", "b"}, false, "{} and b"},
      {"[{}]", {static_cast<const char*>(nullptr)}, false, "[]"},
      // Slots without a value stay open, or end the text as a prefix.
      {"Moved {} files from {}", {3}, false, "Moved 3 files from {}"},
      {"Moved {} files from {}", {3}, true, "Moved 3 files from "},
      {"Moved {} files from {}", {}, true, "Moved "},
      {"{} and {}", {}, true, ""},
  };
  for (const Case& c : cases) {
    // A row without values hands over a count of 0 and a data pointer that may be null, so the
    // formatter must go by the count.
    EXPECT_EQ(eng::formatLogText(c.text, c.values.data(), c.values.size(), c.stopAtOpenSlot),
              c.expected)
        << c.text;
  }
}

TEST(LogMessageTest, WritesAndFindsMessagesById) {
  eng::Log::clear();
  eng::Log::warning(Fixed, "Logo");
  // Written with an unsigned number and a string_view, but asked for below with an int and a
  // literal: the argument types must not affect a match.
  eng::Log::error(TwoSlots, {12u, std::string_view("Plumvale")}, "Album");
  eng::Log::info(OneSlot, {"Logo"});

  const std::vector<eng::LogLine>& lines = eng::Log::lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].message, "Nothing to fill");
  EXPECT_EQ(lines[0].context, "Logo");
  EXPECT_EQ(lines[1].level, eng::LogLevel::Error);
  EXPECT_EQ(lines[1].message, "Moved 12 files from Plumvale");
  EXPECT_EQ(lines[1].context, "Album");
  EXPECT_EQ(lines[2].message, "Picture Logo is missing");
  EXPECT_TRUE(lines[2].context.empty());

  EXPECT_TRUE(eng::Log::contains(Fixed));
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Warning, Fixed));
  EXPECT_FALSE(eng::Log::contains(eng::LogLevel::Info, Fixed));
  EXPECT_EQ(eng::Log::count(TwoSlots, {12, "Plumvale"}), 1);
  // A full question needs the whole value, so "Plum" does not find "Plumvale" here, although the
  // prefix question below accepts it.
  EXPECT_FALSE(eng::Log::contains(TwoSlots, {12, "Plum"}));
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Error, TwoSlots, {12, "Plumvale"}));
  // Prefixes: the fixed start, or the start with the first slots filled.
  EXPECT_EQ(eng::Log::countPrefix(TwoSlots), 1);
  // Asks for lines that start with "Moved 12 files from "; with 13 the prefix differs at the
  // number and finds none.
  EXPECT_EQ(eng::Log::countPrefix(TwoSlots, {12}), 1);
  EXPECT_EQ(eng::Log::countPrefix(TwoSlots, {13}), 0);
  EXPECT_EQ(eng::Log::countPrefix(TwoSlots, {12, "Plum"}), 1);
  EXPECT_EQ(eng::Log::countPrefix(OneSlot), 1);
  EXPECT_EQ(eng::Log::countPrefix(SlotsAtTheEnds), 3);  // an empty prefix: every line
}

}  // namespace
