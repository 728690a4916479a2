/*
 * Builds JSON for the test hook by joining strings. Messages and contexts pass through jsonString,
 * while keys, level names and numbers go in as they are, so a level name must not need escaping.
 * objectJson nests the output of rectJson.
 */
#include "platform/backend/web/hook_json.h"

#include <cstdio>

namespace eng::web {

namespace {
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}
}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
    // control characters below.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += ch;  // UTF-8 passes through: JSON text is UTF-8
    }
  }
  out += '"';
  return out;
}

std::string logLinesJson(const std::vector<LogLine>& lines, std::size_t from) {
  std::string out = "[";
  for (std::size_t i = from; i < lines.size(); ++i) {
    // Compared with `from`, not 0, so an array that starts later has no leading comma.
    if (i > from) out += ',';
    out += "{\"level\":\"";
    out += logLevelName(lines[i].level);
    out += "\",\"message\":" + jsonString(lines[i].message);
    out += ",\"context\":" + jsonString(lines[i].context) + "}";
  }
  out += ']';
  return out;
}

std::string rectJson(const std::optional<CssRect>& rect) {
  if (!rect) return "null";
  return "{\"x\":" + number(rect->left) + ",\"y\":" + number(rect->top) +
         ",\"width\":" + number(rect->width) + ",\"height\":" + number(rect->height) + "}";
}

std::string objectJson(bool shown, bool interactable, bool visible,
                       const std::optional<CssRect>& rect) {
  const auto flag = [](bool b) { return b ? "true" : "false"; };
  return std::string("{\"shown\":") + flag(shown) + ",\"interactable\":" + flag(interactable) +
         ",\"visible\":" + flag(visible) + ",\"rect\":" + rectJson(rect) + "}";
}

}  // namespace eng::web
