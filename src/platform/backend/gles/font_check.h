#pragma once
// Bounds checks for a TrueType file before stb_truetype reads it. The rasteriser trusts every
// offset and count a font holds, so a damaged font file would make it read far outside the
// file; these checks walk the same structures it walks and refuse what does not fit.
//
// Checked once per file: the table directory, the tables it needs (head, hhea, maxp, hmtx, loca,
// glyf, cmap), the character map subtable it will pick and the pair-kerning table. Checked per
// glyph before it is outlined: its outline records, and for a composite glyph each component's
// records (nesting and the total number of points bounded, coordinates kept within 16 bits).

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng::gles {

// Where the outline tables of a checked font lie, for the per-glyph check.
struct FontOutlines {
  std::uint32_t glyf = 0, glyfLength = 0;
  std::uint32_t loca = 0;
  int locaFormat = 0;  // 0: 16-bit offsets / 2, 1: 32-bit offsets
  int numGlyphs = 0;
  bool kernUsable = false;  // the "kern" table holds every pair it claims
};

// Checks the font in `data[0, size)`. Returns "" and fills `outlines` when the tables are
// sound, else the reason ("the cmap table runs past the end of the file").
std::string checkFontTables(const std::uint8_t* data, std::size_t size, FontOutlines& outlines);

// True when the outline of `glyph` (and, for a composite, of its components) lies within the
// glyf table and can be drawn without overflowing the rasteriser's 16-bit coordinates.
bool glyphOutlineSound(const std::uint8_t* data, const FontOutlines& outlines, int glyph);

}  // namespace eng::gles
