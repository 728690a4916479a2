// Fuzzes the font loader: any bytes load or are refused without a fault; a loaded font is used
// as the text renderer uses it (glyph lookups, advances, kerning, metrics, bitmaps).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/backend/gles/font_face.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::setEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::gles::FontFace face;
  if (!face.loadBytes(std::vector<std::uint8_t>(data, data + size), "fuzz")) return 0;
  const float scale = face.scaleForEm(24);
  face.ascent(scale);
  face.lineHeight(scale);
  int previous = 0;
  for (const char32_t c : U"Aa Vé0?\u20ac\U0001F600") {
    const int glyph = face.glyphIndex(c);
    face.advance(glyph, scale);
    face.kerning(previous, glyph, scale);
    face.rasterize(glyph, scale);
    previous = glyph;
  }
  // Glyphs by number too: the character map need not reach them.
  for (int glyph = 0; glyph < 8; ++glyph) face.rasterize(glyph, scale);
  return 0;
}
