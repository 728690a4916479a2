// Text decoding and layout, without a GPU: a fixed-width test font (every glyph 10 px wide,
// "AV" kerned by -3, lines 20 px with a 15 px ascent) and the real DejaVu Sans.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/gles/font_face.h"
#include "platform/backend/gles/gles_messages.h"
#include "platform/backend/gles/glyph_atlas.h"
#include "platform/backend/gles/text_layout.h"
#include "platform/backend/gles/text_renderer.h"
#include "platform/core/log.h"

namespace salon_test {
namespace {

using eng::gles::PlacedGlyph;

// The glyph index is the code point itself, so glyphsOf can turn placed glyphs back into text, and
// round advances let expected pen positions be worked out by hand.
class FixedFont final : public eng::gles::GlyphMetrics {
 public:
  int glyphIndex(char32_t cp) const override { return static_cast<int>(cp); }
  float advance(int) const override { return 10; }
  float kerning(int a, int b) const override { return a == 'A' && b == 'V' ? -3.0f : 0.0f; }
  float ascent() const override { return 15; }
  float lineHeight() const override { return 20; }
};

// Works only for layouts made with FixedFont; a real font's glyph indices are not code points.
std::u32string glyphsOf(const std::vector<PlacedGlyph>& placed) {
  std::u32string s;
  for (const PlacedGlyph& p : placed) s.push_back(static_cast<char32_t>(p.glyph));
  return s;
}

TEST(Utf8Test, DecodesValidSequencesAndReplacesBrokenOnes) {
  struct Case {
    const char* bytes;
    std::u32string expected;
  };
  // One broken sequence gives one U+FFFD, however many bytes it has: the cut-off E2 82, the
  // overlong C0 AF and the surrogate ED A0 80 each yield a single one. A byte that could not
  // continue the sequence is kept, so E2 82 followed by A gives U+FFFD and then A. That literal is
  // split in two because the compiler would otherwise read the A as a further hex digit of \x82.
  for (const Case& c :
       {Case{"Nail", U"Nail"}, Case{"caf\xC3\xA9", U"caf\u00E9"}, Case{"\xE2\x82\xAC", U"\u20AC"},
        Case{"\xF0\x9F\x92\x85", U"\U0001F485"}, Case{"a\xE2\x82", U"a\uFFFD"},
        Case{"\xE2\x82"
             "A",
             U"\uFFFDA"},
        Case{"\xC0\xAF", U"\uFFFD"}, Case{"\x80x", U"\uFFFDx"}, Case{"\xED\xA0\x80", U"\uFFFD"},
        Case{"\xFF", U"\uFFFD"}}) {
    EXPECT_EQ(eng::gles::decodeUtf8(c.bytes), c.expected) << c.bytes;
  }
}

TEST(TextLayoutTest, WrapsBeforeTheWordThatDoesNotFitAndCentresTheBlock) {
  const FixedFont font;
  // "aaa bbb" takes 70 of the 75 px; adding " ccc" would need 110, so the break falls before ccc.
  const auto placed =
      eng::gles::layoutText("aaa bbb ccc", font, {0, 0, 75, 100}, eng::TextAlign::Left);
  EXPECT_EQ(glyphsOf(placed), U"aaa bbbccc");  // the space at the break is not drawn
  // Two lines of 20 px centred in 100 px: the block's top at 70, first baseline 15 below.
  EXPECT_FLOAT_EQ(placed[0].baselineY, 55);
  // Index 7 is the first c: the drawn space holds index 3, while the dropped one has no entry. Its
  // baseline is one 20 px line below 55.
  EXPECT_FLOAT_EQ(placed[7].baselineY, 35);
  EXPECT_FLOAT_EQ(placed[7].penX, 0);
  EXPECT_FLOAT_EQ(placed[4].penX, 40);
}

TEST(TextLayoutTest, AlignsEachLineInsideTheRectangle) {
  const FixedFont font;
  struct Case {
    eng::TextAlign align;
    float firstX;  // of "ab" (20 px) in a 100 px rectangle starting at x = 10
  };
  // The 20 px text leaves 80 px free in the rectangle: Left uses none of it (10), Center half (10
  // + 40) and Right all of it (10 + 80).
  for (const Case& c : {Case{eng::TextAlign::Left, 10}, Case{eng::TextAlign::Center, 50},
                        Case{eng::TextAlign::Right, 90}}) {
    const auto placed = eng::gles::layoutText("ab", font, {10, 0, 100, 20}, c.align);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_FLOAT_EQ(placed[0].penX, c.firstX);
  }
}

TEST(TextLayoutTest, BreaksAtNewlinesKernsPairsAndKeepsLongWordsWhole) {
  const FixedFont font;
  auto placed = eng::gles::layoutText("AV\nx", font, {0, 0, 200, 40}, eng::TextAlign::Left);
  ASSERT_EQ(placed.size(), 3u);
  // The pen moves 10 for A, less 3 for the AV pair. The newline places no glyph, hence three
  // entries for four characters.
  EXPECT_FLOAT_EQ(placed[1].penX, 7);
  EXPECT_FLOAT_EQ(placed[2].penX, 0);
  EXPECT_FLOAT_EQ(placed[2].baselineY, placed[0].baselineY - 20);

  // The eight letters need 80 px in a 30 px rectangle; the word is neither split nor cut and
  // simply runs past the edge.
  placed = eng::gles::layoutText("abcdefgh ij", font, {0, 0, 30, 40}, eng::TextAlign::Left);
  EXPECT_EQ(glyphsOf(placed), U"abcdefghij");
  EXPECT_FLOAT_EQ(placed[8].penX, 0);  // "ij" on the next line
  EXPECT_TRUE(eng::gles::layoutText("", font, {0, 0, 30, 40}, eng::TextAlign::Left).empty());
}

TEST(FontTest, DejaVuSansKernsAndRasterisesGlyphs) {
  eng::gles::TextRenderer text;
  const eng::gles::FontFace& face = text.face(false);
  ASSERT_TRUE(face.loaded());
  const float scale = face.scaleForEm(32);
  const int a = face.glyphIndex(U'A'), v = face.glyphIndex(U'V');
  // Kerning is signed, and a negative value pulls the V closer to the A.
  EXPECT_LT(face.kerning(a, v, scale), 0);
  const eng::gles::GlyphBitmap bmp = face.rasterize(a, scale);
  EXPECT_GT(bmp.width, 10);
  EXPECT_GT(bmp.height, 15);
  EXPECT_LT(bmp.yOffset, 0);  // the glyph rises above the baseline
  // Index 0 is the TrueType glyph for a missing character, so another index means the font covers
  // this letter.
  EXPECT_NE(face.glyphIndex(U'\u00E9'), 0);
}

TEST(FontTest, MissingOrBrokenFontFilesAreLoggedAndDrawNothing) {
  eng::gles::FontFace face;
  EXPECT_FALSE(face.loadFile("/nonexistent/font.ttf"));
  EXPECT_TRUE(eng::Log::contains(eng::msg::FontFileUnreadable));
  // These bytes can be read but hold no font, so the log message differs from the one for an
  // unreadable file.
  EXPECT_FALSE(face.loadBytes({1, 2, 3, 4, 5, 6, 7, 8}, "junk"));
  EXPECT_TRUE(eng::Log::contains(eng::msg::FontFileNotTrueType));
  EXPECT_FALSE(face.loaded());
  // An unloaded face answers with an empty bitmap, so zero width has to be treated as nothing to
  // draw.
  EXPECT_EQ(face.rasterize(1, 1.0f).width, 0);
}

// A weight whose file is missing or damaged is drawn in the other weight; with neither, the
// renderer says so once.
TEST(FontTest, AMissingWeightFallsBackToTheOtherAndNoFontIsLoggedOnce) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("salon-fonts-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Only the regular weight is copied, so asking for bold has to fall back.
  std::filesystem::copy_file(
      std::filesystem::path(eng::gles::kDefaultFontDirectory) / "DejaVuSans.ttf",
      folder / "DejaVuSans.ttf");
  eng::gles::TextRenderer onlyRegular(folder);
  EXPECT_TRUE(onlyRegular.face(true).loaded());
  // The addresses are compared because the fallback hands out the same face object, not a second
  // copy of the font.
  EXPECT_EQ(&onlyRegular.face(true), &onlyRegular.face(false));
  EXPECT_FALSE(eng::Log::contains(eng::msg::NoUsableFont));

  // This subfolder is never created, so neither weight can be found. Both weights are then asked
  // for, yet the count below must be 1.
  eng::gles::TextRenderer none(folder / "empty");
  EXPECT_FALSE(none.face(false).loaded());
  EXPECT_FALSE(none.face(true).loaded());
  EXPECT_EQ(eng::Log::count(eng::msg::NoUsableFont), 1);
  std::filesystem::remove_all(folder);
}

TEST(GlyphAtlasTest, StartsOverWhenFullAndRefusesGlyphsLargerThanItself) {
  eng::gles::TextRenderer text;
  const eng::gles::FontFace& face = text.face(false);
  ASSERT_TRUE(face.loaded());
  // The starting size equals the largest size, so the atlas cannot grow and has to start over when
  // full.
  eng::gles::GlyphAtlas atlas(64, 64);
  int flushes = 0;
  // The callback has to run once for each reset; draws still waiting on the old glyph positions
  // need that moment to go out.
  atlas.setBeforeChange([&] { ++flushes; });
  for (char32_t c = U'A'; c <= U'Z'; ++c) atlas.glyph(face, 0, 20, face.glyphIndex(c));
  EXPECT_GT(atlas.resets(), 0);
  EXPECT_EQ(flushes, atlas.resets());
  const eng::gles::AtlasGlyph& z = atlas.glyph(face, 0, 20, face.glyphIndex(U'Z'));
  EXPECT_TRUE(z.fits);
  EXPECT_GT(z.u1, z.u0);
  // At size 200 a W cannot fit into 64 x 64 pixels even when the atlas is empty, so starting over
  // would not help.
  EXPECT_FALSE(atlas.glyph(face, 0, 200, face.glyphIndex(U'W')).fits);
  EXPECT_TRUE(eng::Log::contains(eng::msg::GlyphTooLarge));
}

TEST(GlyphAtlasTest, GrowsWhenFullKeepingEveryGlyphWhereItsCoordinatesPoint) {
  eng::gles::TextRenderer text;
  const eng::gles::FontFace& face = text.face(false);
  ASSERT_TRUE(face.loaded());
  // Starts at 32 and may grow to 128, leaving room to double twice before a reset is needed.
  eng::gles::GlyphAtlas atlas(32, 128);
  int flushes = 0;
  atlas.setBeforeChange([&] { ++flushes; });
  // The coverage a glyph's coordinates point at, read back from the atlas picture.
  const auto coverage = [&](const eng::gles::AtlasGlyph& g) {
    const eng::Image& img = atlas.texture()->image();
    // Coordinates are fractions of the picture's current size: pixel 8 is 0.25 at width 32 but
    // 0.0625 at 128. Rounding matters because the float product can land just under a whole pixel,
    // which a plain cast would cut to the one before.
    const int x0 = static_cast<int>(std::lround(g.u0 * static_cast<float>(img.width)));
    const int y0 = static_cast<int>(std::lround(g.v0 * static_cast<float>(img.height)));
    std::vector<std::uint8_t> alpha;
    for (int y = y0; y < y0 + g.height; ++y)
      for (int x = x0; x < x0 + g.width; ++x) alpha.push_back(img.pixel(x, y).a);
    return alpha;
  };
  const eng::gles::AtlasGlyph first = atlas.glyph(face, 0, 20, face.glyphIndex(U'A'));
  const std::vector<std::uint8_t> firstCoverage = coverage(first);
  for (char32_t c = U'B'; c <= U'Z'; ++c) atlas.glyph(face, 0, 20, face.glyphIndex(c));
  EXPECT_EQ(atlas.size(), 128);
  EXPECT_EQ(atlas.texture()->width(), 128);
  // Growing counts as a change but not as a reset, and the callback runs for it too.
  EXPECT_EQ(atlas.resets(), 0);
  EXPECT_EQ(atlas.changes(), 2);  // 32 to 64 to 128
  EXPECT_EQ(flushes, 2);
  // A is asked for again to get coordinates for the grown picture; those in first are fractions of
  // a smaller one. Equal coverage shows that its pixels survived both growths.
  EXPECT_EQ(coverage(atlas.glyph(face, 0, 20, face.glyphIndex(U'A'))), firstCoverage);
}

}  // namespace
}  // namespace salon_test
