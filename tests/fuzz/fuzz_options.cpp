// Fuzzes the command-line parser: the input is split at NUL bytes into arguments; any arguments
// parse or are refused with a reason, without a fault, and parsed numbers are in their ranges.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1, "nailsalon");
  words.emplace_back();
  for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
    if (data[i] == 0) {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(data[i]);
    }
  }
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  app::Options options;
  std::string error;
  const app::ParseResult result =
      app::parseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
  if (result == app::ParseResult::Error) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (options.hands < 1 || options.variant < -1 || options.variant > 2 ||
      options.frames > 1000000000 || options.windowWidth < 0 || options.windowWidth > 16384 ||
      options.windowHeight < 0 || options.windowHeight > 16384)
    std::abort();
  return 0;
}
