/*
 * Turns a settings map into line-based text and back. formatSettings writes a header, one typed
 * entry per key and an end line, escaping keys and strings so that neither a line feed nor '='
 * inside them can be taken for structure. parseSettings splits the text at line feeds, hands the
 * lines between header and end to parseEntry, and empties the map at the first error, so the
 * result is all or nothing. The two sides must change together: a new escape or type letter needs
 * a case in both.
 */
#include "platform/services/settings_text.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace eng {
namespace {

// The first line: "<game> settings 1".
std::string header(std::string_view gameName) {
  return std::string(gameName) + " settings 1";
}
// Cannot be mistaken for an entry, whose second character is a space.
constexpr std::string_view kEnd = "end";

// Line feeds must be escaped because the parser splits lines before it unescapes. The key a=b is
// written a\=b, which leaves the first bare '=' as the separator.
void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\0':
        out += "\\0";
        break;
      case '=':
        out += "\\=";
        break;
      default:
        out += c;
    }
  }
}

// Reads escaped text from `text` up to an unescaped '=' (when `stopAtEquals`) or the end.
// `text` is advanced past what was read. False on an unknown or unfinished escape.
bool readEscaped(std::string_view& text, bool stopAtEquals, std::string& out) {
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // The '=' stays in `text`, which lets the caller tell a finished key from a line that ran out.
    if (c == '=' && stopAtEquals) break;
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last character has nothing to escape.
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case '0':
        out += '\0';
        break;
      case '=':
        out += '=';
        break;
      default:
        return false;
    }
  }
  text.remove_prefix(i);
  return true;
}

std::string floatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char digits[8];
  // Filled from the last digit back, four bits at a time, so leading zeros are kept: 5.0f gives
  // 40a00000 and 0.0f gives 00000000.
  for (int i = 7; i >= 0; --i) {
    digits[i] = "0123456789abcdef"[bits & 0xf];
    bits >>= 4;
  }
  return std::string(digits, sizeof digits);
}

// Accepts a number only when it fills the whole text: "12x", "" and a value too large for Int all
// fail. from_chars skips no spaces and ignores the locale.
template <typename Int>
bool parseWhole(std::string_view text, int base, Int& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return error == std::errc() && end == text.data() + text.size();
}

// Parses one entry line (without its line feed); the reason names what is wrong.
bool parseEntry(std::string_view line, SettingsMap& values, std::string& reason) {
  if (line.size() < 2 || line[1] != ' ') {
    reason = "not an entry";
    return false;
  }
  const char type = line[0];
  std::string_view rest = line.substr(2);
  std::string key;
  // For "s a\=b=c" the key becomes a=b and `rest` is left as "=c". An empty `rest` means no bare
  // '=' was found. An empty key is accepted.
  if (!readEscaped(rest, true, key) || rest.empty()) {
    reason = "bad key";
    return false;
  }
  rest.remove_prefix(1);  // the '='
  switch (type) {
    case 's': {
      std::string value;
      if (!readEscaped(rest, false, value)) {
        reason = "bad string";
        return false;
      }
      // A key that appears twice keeps its last value, even if the types differ.
      values[key] = std::move(value);
      return true;
    }
    case 'i': {
      int value = 0;
      if (!parseWhole(rest, 10, value)) {
        reason = "bad integer";
        return false;
      }
      values[key] = value;
      return true;
    }
    case 'f': {
      std::uint32_t bits = 0;
      // Exactly eight digits always fit 32 bits, and a shortened number is refused rather than
      // padded.
      if (rest.size() != 8 || !parseWhole(rest, 16, bits)) {
        reason = "bad float";
        return false;
      }
      float value = 0.0f;
      std::memcpy(&value, &bits, sizeof value);
      values[key] = value;
      return true;
    }
    default:
      reason = "unknown type";
      return false;
  }
}

}  // namespace

std::string formatSettings(const SettingsMap& values, std::string_view gameName) {
  std::string out = header(gameName);
  out += '\n';
  for (const auto& [key, value] : values) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      out += "s ";
      appendEscaped(out, key);
      out += '=';
      appendEscaped(out, *text);
    } else if (const auto* integer = std::get_if<int>(&value)) {
      out += "i ";
      appendEscaped(out, key);
      out += '=';
      out += std::to_string(*integer);
    } else {
      out += "f ";
      appendEscaped(out, key);
      out += '=';
      out += floatBits(std::get<float>(value));
    }
    out += '\n';
  }
  out += kEnd;
  out += '\n';
  return out;
}

bool parseSettings(std::string_view text, std::string_view gameName, SettingsMap& values,
                   std::string& reason) {
  const std::string expectedHeader = header(gameName);
  values.clear();
  reason.clear();
  int lineNumber = 0;
  bool ended = false;
  while (!text.empty()) {
    const std::size_t feed = text.find('\n');
    // The last line needs its line feed too, so a text cut off just before the final one counts as
    // truncated.
    if (feed == std::string_view::npos) {
      reason = lineNumber == 0 ? "not a settings file" : "truncated";
      break;
    }
    std::string_view line = text.substr(0, feed);
    text.remove_prefix(feed + 1);
    // A file saved by an editor with CRLF line ends reads the same: a carriage return in a
    // value is always written escaped, so one at the end of a line is only a line end.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    std::string lineReason;
    if (ended) {
      // Even a blank line after the end is refused.
      reason = "text after the end";
    } else if (lineNumber == 1) {
      // The whole line is compared, so another game's name and another version of the form fail
      // alike.
      if (line != expectedHeader) reason = "not a settings file";
    } else if (line == kEnd) {
      ended = true;
    } else if (!parseEntry(line, values, lineReason)) {
      reason = "line " + std::to_string(lineNumber) + ": " + lineReason;
    }
    if (!reason.empty()) break;
  }
  // The text ran out without an error: no line at all is "empty", while a header and entries with
  // no end line are "truncated".
  if (reason.empty() && !ended) reason = lineNumber == 0 ? "empty" : "truncated";
  if (!reason.empty()) {
    values.clear();
    return false;
  }
  return true;
}

}  // namespace eng
