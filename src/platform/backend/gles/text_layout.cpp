#include "platform/backend/gles/text_layout.h"

namespace eng::gles {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Width of a line in pixels, kerning included.
float lineWidth(const std::u32string& line, const GlyphMetrics& m) {
  float w = 0;
  int prev = -1;
  for (char32_t cp : line) {
    const int g = m.glyphIndex(cp);
    if (prev >= 0) w += m.kerning(prev, g);
    w += m.advance(g);
    prev = g;
  }
  return w;
}

void wrapParagraph(const std::u32string& paragraph, const GlyphMetrics& m, float maxWidth,
                   std::vector<std::u32string>& lines) {
  std::u32string line;
  bool lineHasWord = false;
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(U' ', start);
    if (end == std::u32string::npos) end = paragraph.size();
    const std::u32string word = paragraph.substr(start, end - start);
    std::u32string candidate = lineHasWord ? line + U' ' + word : word;
    if (lineHasWord && maxWidth > 0 && lineWidth(candidate, m) > maxWidth) {
      lines.push_back(line);
      candidate = word;
    }
    line = std::move(candidate);
    lineHasWord = true;
    start = end + 1;
  }
  lines.push_back(line);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra) && i + j < text.size(); ++j) {
      const auto b = static_cast<unsigned char>(text[i + j]);
      if ((b & 0xC0) != 0x80) break;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (j != static_cast<std::size_t>(extra) + 1) {
      out.push_back(kReplacement);  // truncated: resume at the byte that broke the sequence
      i += j;
      continue;
    }
    const bool valid = cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    out.push_back(valid ? cp : kReplacement);
    i += j;
  }
  return out;
}

std::vector<PlacedGlyph> layoutText(std::string_view utf8, const GlyphMetrics& metrics,
                                    const Rect& rect, TextAlign align) {
  std::vector<std::u32string> lines;
  const std::u32string text = decodeUtf8(utf8);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string paragraph = text.substr(start, end - start);
    std::erase(paragraph, U'\r');
    wrapParagraph(paragraph, metrics, rect.w, lines);
    start = end + 1;
  }

  std::vector<PlacedGlyph> out;
  const float lineH = metrics.lineHeight();
  const float top = rect.y + rect.h * 0.5f + lineH * static_cast<float>(lines.size()) * 0.5f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const float w = lineWidth(lines[i], metrics);
    float pen = rect.x;
    if (align == TextAlign::Center) pen = rect.x + (rect.w - w) * 0.5f;
    if (align == TextAlign::Right) pen = rect.x + rect.w - w;
    const float baseline = top - metrics.ascent() - lineH * static_cast<float>(i);
    int prev = -1;
    for (char32_t cp : lines[i]) {
      const int g = metrics.glyphIndex(cp);
      if (prev >= 0) pen += metrics.kerning(prev, g);
      out.push_back(PlacedGlyph{g, pen, baseline});
      pen += metrics.advance(g);
      prev = g;
    }
  }
  return out;
}

}  // namespace eng::gles
