/*
 * Fills the "{}" slots of a message text in one left-to-right pass; inserted values are not
 * scanned again, so a "{}" inside a value stays as text.
 */
#include "platform/core/log_message.h"

namespace eng {

std::string formatLogText(std::string_view text, const LogArg* values, std::size_t count,
                          bool stopAtOpenSlot) {
  std::string out;
  out.reserve(text.size());
  std::size_t next = 0;  // the next value to place
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool slot = text[i] == '{' && i + 1 < text.size() && text[i + 1] == '}';
    if (!slot) {
      out += text[i];
      continue;
    }
    if (next >= count) {
      if (stopAtOpenSlot) return out;
      out += "{}";
    } else {
      out += values[next++].text();
    }
    // Steps over the slot's "}".
    ++i;
  }
  return out;
}

}  // namespace eng
