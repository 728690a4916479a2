// Fuzzes the settings text parser: any bytes parse or are refused without a fault, and what
// parses writes back to a text that parses to the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/services/settings_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::SettingsMap values;
  std::string reason;
  if (!eng::parseSettings(text, "nailsalon", values, reason)) {
    if (!values.empty() || reason.empty()) std::abort();  // refused: empty, with a reason
    return 0;
  }
  eng::SettingsMap again;
  if (!eng::parseSettings(eng::formatSettings(values, "nailsalon"), "nailsalon", again, reason))
    std::abort();
  if (again.size() != values.size()) std::abort();
  for (auto a = values.begin(), b = again.begin(); a != values.end(); ++a, ++b) {
    if (a->first != b->first || a->second.index() != b->second.index()) std::abort();
    // Floats compare by their bits (a NaN is not equal to itself).
    if (const float* f = std::get_if<float>(&a->second)) {
      if (std::memcmp(f, &std::get<float>(b->second), sizeof(float)) != 0) std::abort();
    } else if (a->second != b->second) {
      std::abort();
    }
  }
  return 0;
}
