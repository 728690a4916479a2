// The font file checks: the game's own fonts pass whole, glyph by glyph; damaged copies of them
// are refused before the rasteriser reads past their end.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend/gles/font_check.h"
#include "platform/backend/gles/font_face.h"
#include "platform/backend/gles/gles_messages.h"
#include "platform/core/log.h"

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

std::vector<std::uint8_t> readFont(const char* name) {
  std::ifstream in(std::string(kFontDir) + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t be32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
void putBe16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v >> 8);
  p[1] = static_cast<std::uint8_t>(v);
}
void putBe32(std::uint8_t* p, std::uint32_t v) {
  putBe16(p, v >> 16);
  putBe16(p + 2, v);
}

// The directory entry of `tag` (its offset field is at +8, its length at +12).
std::uint8_t* tableEntry(std::vector<std::uint8_t>& font, const char* tag) {
  const int count = font[4] << 8 | font[5];
  for (int i = 0; i < count; ++i) {
    std::uint8_t* entry = font.data() + 12 + 16 * i;
    if (std::memcmp(entry, tag, 4) == 0) return entry;
  }
  ADD_FAILURE() << "no table " << tag;
  return font.data();
}

TEST(FontCheckTest, TheGameFontsPassWithEveryGlyph) {
  for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    SCOPED_TRACE(name);
    const std::vector<std::uint8_t> font = readFont(name);
    ASSERT_FALSE(font.empty());
    eng::gles::FontOutlines outlines;
    ASSERT_EQ(eng::gles::checkFontTables(font.data(), font.size(), outlines), "");
    EXPECT_TRUE(outlines.kernUsable);
    int refused = 0;
    for (int g = 0; g < outlines.numGlyphs; ++g)
      refused += eng::gles::glyphOutlineSound(font.data(), outlines, g) ? 0 : 1;
    EXPECT_EQ(refused, 0);
  }
}

// Each case damages a good font the way a bad disk or a cut download would.
TEST(FontCheckTest, DamagedFontsAreRefusedWithAReason) {
  const std::vector<std::uint8_t> good = readFont("DejaVuSans.ttf");
  ASSERT_GT(good.size(), 100000u);
  using Damage = void (*)(std::vector<std::uint8_t>&);
  const std::vector<std::pair<std::string, Damage>> cases = {
      {"cut at 64 KB", [](std::vector<std::uint8_t>& f) { f.resize(65536); }},
      {"cut inside the directory", [](std::vector<std::uint8_t>& f) { f.resize(40); }},
      {"a table longer than the file",
       [](std::vector<std::uint8_t>& f) { putBe32(tableEntry(f, "glyf") + 12, 0x7fffffff); }},
      {"a character map subtable past its table",
       [](std::vector<std::uint8_t>& f) {
         const std::uint32_t cmap = be32(tableEntry(f, "cmap") + 8);
         for (int i = 0; i < (f[cmap + 2] << 8 | f[cmap + 3]); ++i)
           putBe32(f.data() + cmap + 4 + 8 * i + 4, 0x00fffff0);
       }},
      {"more glyphs than metrics",
       [](std::vector<std::uint8_t>& f) {
         putBe16(f.data() + be32(tableEntry(f, "maxp") + 8) + 4, 0xffff);
       }},
      {"an em of one unit",
       [](std::vector<std::uint8_t>& f) {
         putBe16(f.data() + be32(tableEntry(f, "head") + 8) + 18, 1);
       }},
      {"PostScript outlines",
       [](std::vector<std::uint8_t>& f) { std::memcpy(f.data(), "OTTO", 4); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    std::vector<std::uint8_t> font = good;
    damage(font);
    eng::gles::FontOutlines outlines;
    EXPECT_NE(eng::gles::checkFontTables(font.data(), font.size(), outlines), "");
    eng::Log::clear();
    eng::gles::FontFace face;
    EXPECT_FALSE(face.loadBytes(font, name));
    EXPECT_EQ(eng::Log::count(eng::msg::FontFileNotTrueType), 1);
  }
}

// A composite glyph whose component is itself would send the rasteriser into endless recursion;
// a glyph whose points run past its record would be read beyond it; a glyph whose top point lies
// a unit above its header's box would give the rasteriser an edge above its bitmap. All draw as
// nothing.
TEST(FontCheckTest, GlyphsWithBadOutlinesDrawAsNothing) {
  std::vector<std::uint8_t> font = readFont("DejaVuSans.ttf");
  eng::gles::FontFace reference;
  ASSERT_TRUE(reference.loadBytes(font, "DejaVuSans"));
  const int a = reference.glyphIndex(U'A'), b = reference.glyphIndex(U'B'),
            d = reference.glyphIndex(U'D');
  eng::gles::FontOutlines outlines;
  ASSERT_EQ(eng::gles::checkFontTables(font.data(), font.size(), outlines), "");
  const auto glyphAt = [&](int glyph) {
    const std::uint32_t loca = be32(tableEntry(font, "loca") + 8);
    const std::uint32_t at = outlines.locaFormat == 0
                                 ? 2u * (font[loca + 2 * glyph] << 8 | font[loca + 2 * glyph + 1])
                                 : be32(font.data() + loca + 4 * glyph);
    return font.data() + outlines.glyf + at;
  };
  // "A" becomes a composite of itself: flags ARGS_ARE_XY_VALUES, component "A", offsets 0.
  std::uint8_t* glyphA = glyphAt(a);
  putBe16(glyphA, 0xffff);
  const std::uint8_t self[] = {
      0x00, 0x02, static_cast<std::uint8_t>(a >> 8), static_cast<std::uint8_t>(a), 0, 0};
  std::memcpy(glyphA + 10, self, sizeof self);
  // "B" claims thousands of contours in its few hundred bytes.
  putBe16(glyphAt(b), 0x7000);
  // "D"'s box ends a unit below its top.
  std::uint8_t* glyphD = glyphAt(d);
  putBe16(glyphD + 8, static_cast<std::uint32_t>((glyphD[8] << 8 | glyphD[9]) - 1));

  eng::gles::FontFace face;
  ASSERT_TRUE(face.loadBytes(font, "damaged glyphs"));
  const float scale = face.scaleForEm(32);
  EXPECT_EQ(face.rasterize(a, scale).width, 0);
  EXPECT_EQ(face.rasterize(b, scale).width, 0);
  EXPECT_EQ(face.rasterize(d, scale).width, 0);
  EXPECT_GT(face.rasterize(face.glyphIndex(U'C'), scale).width, 0);
  EXPECT_EQ(face.advance(70000, scale), 0);  // a glyph number past the font
}

}  // namespace
