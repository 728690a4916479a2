#pragma once
// One TrueType font file, rasterised with stb_truetype. Sizes are em sizes in pixels (a 32 px
// font has a 32 px em square). Glyph lookups, advances and kerning pairs are remembered in font
// units, since text is laid out again every frame. A file that cannot be read, is larger than
// kMaxFontBytes or fails the bounds checks of font_check.h is logged and leaves the face
// unloaded; an unloaded face measures every glyph as empty. Glyph numbers outside the font, and
// glyphs whose outline fails its check, are drawn as nothing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/backend/gles/font_check.h"

struct stbtt_fontinfo;

namespace eng::gles {

struct GlyphBitmap {
  int width = 0, height = 0;
  int xOffset = 0, yOffset = 0;  // from the pen to the top-left pixel, y down (stb's convention)
  std::vector<std::uint8_t> coverage;  // width × height, top row first
};

class FontFace {
 public:
  // Font files are well under 2 MB; anything near this is not a font the game can use.
  static constexpr std::size_t kMaxFontBytes = std::size_t{32} << 20;
  // Widest or tallest glyph bitmap drawn, in pixels.
  static constexpr int kMaxGlyphSide = 2048;

  FontFace();
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool loadFile(const std::filesystem::path& file);
  bool loadBytes(std::vector<std::uint8_t> bytes, const std::string& name);
  bool loaded() const { return loaded_; }

  float scaleForEm(float pixels) const;
  int glyphIndex(char32_t codepoint) const;
  float advance(int glyph, float scale) const;
  float kerning(int left, int right, float scale) const;
  float ascent(float scale) const;
  float lineHeight(float scale) const;
  GlyphBitmap rasterize(int glyph, float scale) const;

 private:
  bool validGlyph(int glyph) const;

  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  FontOutlines outlines_;
  bool loaded_ = false;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  mutable std::unordered_map<char32_t, int> glyphOf_;
  mutable std::unordered_map<int, int> advanceOf_;
  mutable std::unordered_map<std::uint64_t, int> kerningOf_;
};

}  // namespace eng::gles
