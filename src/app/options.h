#pragma once
// The game binary's command line: what each option means, its one-line help, and a strict
// parser (numbers are whole, unsigned and in range; anything else is refused with a reason), kept
// apart from main() so it can be tested and fuzzed on its own.

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  bool checkContent = false;
  bool autoplay = false;
  std::filesystem::path galleryDir;  // empty: the autoplay makes a fresh one
  std::uint32_t seed = 1;            // the autoplay's without --seed; the game then draws a new one
  bool seedGiven = false;
  int variant = -1;  // -1: whichever is drawn (one hand), each in turn (several)
  int hands = 1;
  std::uint64_t frames = 0;  // 0: until the window closes (headless runs: 120)
  std::set<std::uint64_t> screenshotFrames;
  std::filesystem::path screenshotDir;  // empty: no screenshots are written
  int windowWidth = 0;                  // 0 (with height 0): not given
  int windowHeight = 0;
  bool fullscreen = false;
};

enum class ParseResult { Run, Help, Error };

// Parses `argv[1, argc)` into `options`. Help for --help (nothing else is needed), Error with
// a one-line reason in `error` for an unknown option, a missing value or a bad number.
ParseResult parseOptions(int argc, const char* const* argv, Options& options, std::string& error);

// The usage text: a synopsis, then every option with one line each.
std::string usage();

}  // namespace app
