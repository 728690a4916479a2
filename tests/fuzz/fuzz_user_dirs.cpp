// Fuzzes the user-dirs reader: any text gives a pictures folder or none, without a fault, and a
// folder it gives is absolute.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/user_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto pictures = eng::parsePicturesDir(text, "/home/player");
  if (pictures && !pictures->is_absolute()) std::abort();
  return 0;
}
