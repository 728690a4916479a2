// The command line: every option read, every bad number, unknown option or missing value
// refused with a reason, and a help line for each option.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

// Puts a program name in front, since parseOptions takes its arguments the way main does, with the
// first option at index 1. The list is taken by value, so the insert leaves the caller's cases
// unchanged.
app::ParseResult parse(std::vector<const char*> args, app::Options& o, std::string& error) {
  args.insert(args.begin(), "nailsalon");
  return app::parseOptions(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(OptionsTest, ReadsEveryOption) {
  app::Options o;
  std::string error;
  ASSERT_EQ(parse({"--headless", "--frames",         "300",        "--screenshot-frames",
                   "1,20,7",     "--screenshot-dir", "shots",      "--window",
                   "540x1170",   "--fullscreen",     "--autoplay", "--hands",
                   "200",        "--variant",        "2",          "--seed",
                   "4294967295", "--gallery-dir",    "photos",     "--check-content"},
                  o, error),
            app::ParseResult::Run)
      << error;
  EXPECT_TRUE(o.headless && o.fullscreen && o.autoplay && o.checkContent);
  EXPECT_EQ(o.frames, 300u);
  // The frames were given as 1,20,7: they are kept as a set, so the order on the command line does
  // not matter.
  EXPECT_EQ(o.screenshotFrames, (std::set<std::uint64_t>{1, 7, 20}));
  EXPECT_EQ(o.screenshotDir, "shots");
  EXPECT_EQ(o.windowWidth, 540);
  EXPECT_EQ(o.windowHeight, 1170);
  EXPECT_EQ(o.hands, 200);
  EXPECT_EQ(o.variant, 2);
  // The largest 32-bit value, 2^32 - 1. One more, 4294967296, is among the refused values below.
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.galleryDir, "photos");
}

TEST(OptionsTest, DefaultsWriteNoScreenshotsAndLeaveTheWindowSizeUnset) {
  app::Options o;
  std::string error;
  ASSERT_EQ(parse({"--autoplay"}, o, error), app::ParseResult::Run);
  EXPECT_TRUE(o.screenshotDir.empty());
  EXPECT_EQ(o.windowWidth, 0);
  EXPECT_EQ(o.windowHeight, 0);
  EXPECT_EQ(o.hands, 1);
  // -1 lies outside the 0, 1 or 2 that --variant accepts, so an option left out can be told from
  // one given.
  EXPECT_EQ(o.variant, -1);
}

TEST(OptionsTest, RefusesBadValuesWithAReason) {
  // The values sit at the edges of what is accepted, or are forms that the C number readers let
  // through: " 5" with its leading space, "+1" with its sign, and "1x" with a tail. A reason may
  // be just the start of the message, as for the overlong --frames number.
  const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
      {{"--frames", "-1"}, "bad value for --frames: \"-1\""},
      {{"--frames", "1x"}, "bad value for --frames: \"1x\""},
      {{"--frames", "0"}, "bad value for --frames: \"0\""},
      {{"--frames", ""}, "bad value for --frames: \"\""},
      {{"--frames", "99999999999999999999999"}, "bad value for --frames"},
      {{"--seed", "abc"}, "bad value for --seed: \"abc\""},
      {{"--seed", "4294967296"}, "bad value for --seed"},
      {{"--seed", " 5"}, "bad value for --seed"},
      {{"--variant", "7"}, "bad value for --variant: \"7\" (expected 0, 1 or 2)"},
      {{"--variant", "+1"}, "bad value for --variant"},
      {{"--hands", "0"}, "bad value for --hands"},
      {{"--hands", "100001"}, "bad value for --hands"},
      {{"--window", "540"}, "bad value for --window"},
      {{"--window", "0x100"}, "bad value for --window"},
      {{"--window", "540x1170x3"}, "bad value for --window"},
      {{"--screenshot-frames", "1,,2", "--screenshot-dir", "d"},
       "bad value for --screenshot-frames"},
      {{"--screenshot-frames", "3"}, "--screenshot-frames needs --screenshot-dir"},
      {{"--gallery-dir", ""}, "bad value for --gallery-dir"},
      {{"--seed"}, "--seed needs a value"},
      {{"--bogus"}, "unknown option: --bogus"},
      {{"-h"}, "unknown option: -h"},
  };
  for (const auto& [args, reason] : cases) {
    SCOPED_TRACE(reason);
    app::Options o;
    std::string error;
    EXPECT_EQ(parse(args, o, error), app::ParseResult::Error);
    // rfind with position 0 can match only at the very start, so this is a prefix test: the
    // message may go on after the reason but must begin with it.
    EXPECT_EQ(error.rfind(reason, 0), 0u) << error;
  }
}

TEST(OptionsTest, HelpListsEveryOptionOnALineOfItsOwn) {
  app::Options o;
  std::string error;
  // Help is the result even after a valid option has been read.
  EXPECT_EQ(parse({"--frames", "5", "--help"}, o, error), app::ParseResult::Help);
  const std::string text = app::usage();
  for (const char* option :
       {"--help", "--headless", "--frames N", "--screenshot-frames", "--screenshot-dir DIR",
        "--window WxH", "--fullscreen", "--check-content", "--autoplay", "--hands N",
        "--variant 0|1|2", "--seed N", "--gallery-dir DIR"}) {
    SCOPED_TRACE(option);
    // The newline and two spaces tie the option to the start of a help line, so a mention inside
    // another option's description does not count. The first option needs a line above it too.
    EXPECT_NE(text.find(std::string("\n  ") + option), std::string::npos);
  }
}

}  // namespace
