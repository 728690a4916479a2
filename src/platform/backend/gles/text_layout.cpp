/*
 * Turns UTF-8 text into glyph numbers with pen positions. The text is decoded, split into
 * paragraphs at line feeds and measured once per paragraph; wrapping then picks index ranges from
 * those measurements, and placement aligns each range in the rectangle. Lines point into the
 * paragraph list, so that list must be complete before wrapping starts.
 */
#include "platform/backend/gles/text_layout.h"

namespace eng::gles {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One paragraph measured once: glyph i sits at pen[i] from the paragraph's start (kerning with
// the glyph before it included), so any run of it can be measured without measuring again.
struct Paragraph {
  std::vector<int> glyphs;
  std::vector<float> pen, advance;
  std::u32string text;

  Paragraph(std::u32string t, const GlyphMetrics& m) : text(std::move(t)) {
    float x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int g = m.glyphIndex(text[i]);
      if (i > 0) x += m.kerning(glyphs.back(), g);
      glyphs.push_back(g);
      pen.push_back(x);
      advance.push_back(m.advance(g));
      x += advance.back();
    }
  }
  // Width of glyphs [a, b) set as a line of their own (no kerning before a).
  float width(std::size_t a, std::size_t b) const {
    // With advances 10 and 8 and kerning -1 the pens are 0 and 9: both glyphs measure 17, the
    // second alone 8, as its kerning cancels out.
    return b > a ? pen[b - 1] + advance[b - 1] - pen[a] : 0;
  }
};

struct Line {
  const Paragraph* paragraph;
  std::size_t begin, end;
};

// Greedy wrapping by words: if "aa bb" is too wide, [0, 2) becomes a line and the next begins at
// 3. A maxWidth of 0 or less turns wrapping off.
void wrapParagraph(const Paragraph& p, float maxWidth, std::vector<Line>& lines) {
  std::size_t lineBegin = 0, lineEnd = 0;
  bool lineHasWord = false;
  std::size_t start = 0;
  // The <= lets an empty paragraph through once; it still yields one empty line, which keeps blank
  // lines in the text.
  while (start <= p.text.size()) {
    std::size_t end = p.text.find(U' ', start);
    if (end == std::u32string::npos) end = p.text.size();
    // Needs a word already on the line, so an overlong word is never preceded by an empty line.
    if (lineHasWord && maxWidth > 0 && p.width(lineBegin, end) > maxWidth) {
      lines.push_back({&p, lineBegin, lineEnd});  // the space before the word is not drawn
      lineBegin = start;
    }
    lineEnd = end;
    lineHasWord = true;
    start = end + 1;
  }
  lines.push_back({&p, lineBegin, lineEnd});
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
      // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, and becomes U+FFFD,
      // while C3 A9 gives U+00E9.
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
    // E2 82 41 stops at j = 2: one U+FFFD is written and decoding resumes at 41, so the letter A
    // survives.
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
  std::vector<Paragraph> paragraphs;
  const std::u32string text = decodeUtf8(utf8);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string paragraph = text.substr(start, end - start);
    // Dropped so that CRLF text does not ask the font for a carriage return glyph.
    std::erase(paragraph, U'\r');
    paragraphs.emplace_back(std::move(paragraph), metrics);
    start = end + 1;
  }
  std::vector<Line> lines;
  for (const Paragraph& p : paragraphs) wrapParagraph(p, rect.w, lines);

  std::vector<PlacedGlyph> out;
  const float lineH = metrics.lineHeight();
  // For y = 0, h = 100 and two lines of 20, top is 70; an ascent of 15 puts the baselines at 55
  // and 35.
  const float top = rect.y + rect.h * 0.5f + lineH * static_cast<float>(lines.size()) * 0.5f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const Paragraph& p = *line.paragraph;
    const float w = p.width(line.begin, line.end);
    float x = rect.x;
    // A line wider than the rectangle sticks out equally on both sides.
    if (align == TextAlign::Center) x = rect.x + (rect.w - w) * 0.5f;
    if (align == TextAlign::Right) x = rect.x + rect.w - w;
    const float baseline = top - metrics.ascent() - lineH * static_cast<float>(i);
    for (std::size_t g = line.begin; g < line.end; ++g) {
      out.push_back(PlacedGlyph{p.glyphs[g], x + p.pen[g] - p.pen[line.begin], baseline});
    }
  }
  return out;
}

}  // namespace eng::gles
