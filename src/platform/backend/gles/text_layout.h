#pragma once
// Laying out a UTF-8 string in a rectangle: lines break at '\n' and, when a line would be wider
// than the rectangle, before the word that does not fit (a word wider than the rectangle keeps a
// line of its own). Lines align left, centre or right; the block of lines is centred vertically.
// Neighbouring glyphs are kerned. Positions are pixels, y up; no drawing happens here.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ui_elements.h"

namespace eng::gles {

// Invalid or truncated UTF-8 sequences decode as U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// What layout needs to know of a font at one size.
class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual int glyphIndex(char32_t codepoint) const = 0;
  virtual float advance(int glyph) const = 0;
  virtual float kerning(int left, int right) const = 0;
  virtual float ascent() const = 0;
  virtual float lineHeight() const = 0;
};

struct PlacedGlyph {
  int glyph = 0;
  float penX = 0, baselineY = 0;
};

std::vector<PlacedGlyph> layoutText(std::string_view utf8, const GlyphMetrics& metrics,
                                    const Rect& rect, TextAlign align);

}  // namespace eng::gles
