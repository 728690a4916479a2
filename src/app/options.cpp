/*
 * Turns the command line into an Options value and prints the usage text, both from one table of
 * known options. The parser looks each argument up in the table, takes the next argument as its
 * value when the table says so, and checks it with small strict helpers. The first bad argument
 * ends the parse with a reason, leaving the options partly filled, so they are meant to be used
 * only when the result is Run. Rules that involve several options are checked after the loop,
 * which makes their order on the command line irrelevant.
 */
#include "app/options.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace app {
namespace {

// One option: its name, the value it takes ("" for a flag), what it does and, for a value, what
// a good one is.
struct OptionHelp {
  const char* name;
  const char* value;
  const char* help;
  // Completes the "expected ..." part of the error for a bad value; flags leave it empty because
  // they cannot fail.
  const char* expected = "";
};

// The order here is the order of the usage text. The ranges are only words: the limits enforced
// are the ones in parseOptions and parseWindowSize, so change both together.
constexpr OptionHelp kOptions[] = {
    {"--help", "", "print this help and exit"},
    {"--headless", "", "run without a window (the null backend; with --autoplay, off-screen)"},
    {"--frames", "N", "stop after N frames stepped at 1/60 s (1 to 1000000000)",
     "a whole number from 1 to 1000000000"},
    {"--screenshot-frames", "N,M,...", "save those frames as PNG files (needs --screenshot-dir)",
     "frame numbers from 1 to 1000000000, separated by commas"},
    {"--screenshot-dir", "DIR", "where screenshots go; without it none is written", "a folder"},
    {"--window", "WxH", "open the window at W x H logical pixels (1 to 16384 each)",
     "a width and a height from 1 to 16384, as 540x1170"},
    {"--fullscreen", "", "open the window full screen"},
    {"--check-content", "", "run every scene for 300 frames; exit 1 on any warning or error"},
    {"--autoplay", "", "play the road of a hand by touches; exit 1 when a checkpoint fails"},
    {"--hands", "N", "with --autoplay: play N hands in one run (1 to 100000)",
     "a whole number from 1 to 100000"},
    {"--variant", "0|1|2", "with --autoplay: the reference variant to play", "0, 1 or 2"},
    {"--seed", "N", "the random seed, 0 to 4294967295 (default: a new one; autoplay: 1)",
     "a whole number from 0 to 4294967295"},
    {"--gallery-dir", "DIR", "with --autoplay: where photos go (default: a fresh folder)",
     "a folder"},
};

// A whole decimal number in [low, high]: digits only (no sign, space or suffix).
bool parseNumber(std::string_view text, std::uint64_t low, std::uint64_t high, std::uint64_t& out) {
  // Nineteen digits always fit in 64 bits, so the sum below cannot overflow. Leading zeros count
  // towards the limit.
  if (text.empty() || text.size() > 19) return false;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value < low || value > high) return false;
  out = value;
  return true;
}

// "WxH" with both sides in [1, 16384].
bool parseWindowSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  std::uint64_t w = 0, h = 0;
  // The first 'x' splits the text: "540x1170" gives 540 and 1170. A second 'x' lands in the height
  // and is refused there as a non-digit.
  if (x == std::string_view::npos || !parseNumber(text.substr(0, x), 1, 16384, w) ||
      !parseNumber(text.substr(x + 1), 1, 16384, h))
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Adds comma-separated frame numbers to the set, where duplicates collapse. Numbers read before a
// bad one stay in it.
bool parseFrameList(std::string_view text, std::set<std::uint64_t>& frames) {
  if (text.empty()) return false;
  while (true) {
    const std::size_t comma = text.find(',');
    std::uint64_t frame = 0;
    // Without a comma the substring runs to the end of the text. An empty item fails here, so
    // "5,,9" and "5," are both refused.
    if (!parseNumber(text.substr(0, comma), 1, 1000000000, frame)) return false;
    frames.insert(frame);
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

ParseResult parseOptions(int argc, const char* const* argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const OptionHelp* option = nullptr;
    for (const OptionHelp& known : kOptions)
      if (arg == known.name) option = &known;
    if (option == nullptr) {
      error = "unknown option: " + std::string(arg);
      return ParseResult::Error;
    }
    std::string_view value;
    // An option with a value takes the next argument whatever it looks like, even one starting
    // with "--"; the increment keeps it from being read as an option itself.
    if (*option->value != '\0') {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value (" + option->value + ")";
        return ParseResult::Error;
      }
      value = argv[++i];
    }
    std::uint64_t n = 0;
    bool good = true;
    if (arg == "--help") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--check-content") {
      o.checkContent = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--frames") {
      good = parseNumber(value, 1, 1000000000, n);
      // Stored before the check below; on a bad value n is still 0, but the parse then ends in
      // Error.
      o.frames = n;
    } else if (arg == "--hands") {
      good = parseNumber(value, 1, 100000, n);
      o.hands = static_cast<int>(n);
    } else if (arg == "--variant") {
      good = parseNumber(value, 0, 2, n);
      o.variant = static_cast<int>(n);
    } else if (arg == "--seed") {
      good = parseNumber(value, 0, 4294967295u, n);
      o.seed = static_cast<std::uint32_t>(n);
      o.seedGiven = true;
    } else if (arg == "--screenshot-frames") {
      good = parseFrameList(value, o.screenshotFrames);
    } else if (arg == "--window") {
      good = parseWindowSize(value, o.windowWidth, o.windowHeight);
    } else if (value.empty()) {
      good = false;  // a folder option given ""
    } else if (arg == "--screenshot-dir") {
      o.screenshotDir = std::filesystem::path(value);
    } else {  // --gallery-dir
      o.galleryDir = std::filesystem::path(value);
    }
    if (!good) {
      error = "bad value for " + std::string(arg) + ": \"" + std::string(value) + "\" (expected " +
              option->expected + ")";
      return ParseResult::Error;
    }
  }
  // Tested after the loop, so a bad argument anywhere wins over --help, while --help wins over the
  // missing folder below.
  if (o.help) return ParseResult::Help;
  if (!o.screenshotFrames.empty() && o.screenshotDir.empty()) {
    error = "--screenshot-frames needs --screenshot-dir";
    return ParseResult::Error;
  }
  return ParseResult::Run;
}

std::string usage() {
  std::string text =
      "usage: nailsalon [options]\n"
      "  plays the game in a window; see the options for headless runs and checks\n";
  for (const OptionHelp& option : kOptions) {
    std::string left = std::string("  ") + option.name;
    if (*option.value != '\0') left += std::string(" ") + option.value;
    // Pads the left column to 30 characters, or adds one space when the text is already that long,
    // so the help never touches it.
    left.resize(std::max<std::size_t>(left.size() + 1, 30), ' ');
    text += left + option.help + "\n";
  }
  return text;
}

}  // namespace app
