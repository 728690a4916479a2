#include "platform/render/svg_size.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace eng {

namespace {

// The root element must start within this many bytes (after an XML declaration or comment).
constexpr std::size_t kHeadBytes = 4096;

// The value of attribute `name` inside the tag `tag`, or an empty view.
std::string_view attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: white space before it, '=' and a quote after it.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t p = at + name.size();
    if (p + 1 >= tag.size() || tag[p] != '=') continue;
    const char quote = tag[p + 1];
    if (quote != '"' && quote != '\'') continue;
    const std::size_t end = tag.find(quote, p + 2);
    if (end == std::string_view::npos) return {};
    return tag.substr(p + 2, end - p - 2);
  }
  return {};
}

// A positive number of pixels ("860", "859.5", "860px"), rounded up to whole pixels.
bool pixels(std::string_view value, int& out) {
  if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
  if (value.empty() || value.size() > 16) return false;
  const std::string text(value);
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v) || v <= 0 || v > 1e6) return false;
  out = static_cast<int>(std::ceil(v));
  return true;
}

}  // namespace

bool parseSvgSize(std::string_view text, int& width, int& height) {
  const std::size_t start = text.find("<svg");
  if (start == std::string_view::npos) return false;
  const std::size_t end = text.find('>', start);
  if (end == std::string_view::npos) return false;
  const std::string_view tag = text.substr(start, end - start);
  int w = 0, h = 0;
  if (!pixels(attribute(tag, "width"), w) || !pixels(attribute(tag, "height"), h)) return false;
  width = w;
  height = h;
  return true;
}

bool readSvgSize(const std::filesystem::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string head(kHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return parseSvgSize(head, width, height);
}

}  // namespace eng
