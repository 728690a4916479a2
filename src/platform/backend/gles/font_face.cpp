#include "platform/backend/gles/font_face.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <fstream>
#include <system_error>

#include "platform/backend/gles/gles_messages.h"
#include "platform/core/log.h"

namespace eng::gles {

FontFace::FontFace() : info_(std::make_unique<stbtt_fontinfo>()) {}
FontFace::~FontFace() = default;

bool FontFace::loadFile(const std::filesystem::path& file) {
  loaded_ = false;
  // A regular file of a font's size only, checked before opening (a FIFO would block).
  std::error_code ec;
  const bool regular = std::filesystem::is_regular_file(file, ec);
  const std::uintmax_t size = regular ? std::filesystem::file_size(file, ec) : 0;
  if (!regular || ec || size > kMaxFontBytes) {
    Log::warning(msg::FontFileUnreadable, file.string());
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    Log::warning(msg::FontFileUnreadable, file.string());
    return false;
  }
  return loadBytes(std::move(bytes), file.string());
}

bool FontFace::loadBytes(std::vector<std::uint8_t> bytes, const std::string& name) {
  loaded_ = false;
  bytes_ = std::move(bytes);
  const std::string problem = bytes_.size() > kMaxFontBytes
                                  ? "it is too large"
                                  : checkFontTables(bytes_.data(), bytes_.size(), outlines_);
  if (!problem.empty() || stbtt_InitFont(info_.get(), bytes_.data(), 0) == 0) {
    // The reason goes with the file name, so the message itself stays the same for every fault.
    Log::warning(
        msg::FontFileNotTrueType,
        name + ": " + (problem.empty() ? std::string("refused by the rasteriser") : problem));
    bytes_.clear();
    return false;
  }
  // Pair kerning comes from the checked "kern" table only: the rasteriser's reader of the GPOS
  // table follows its offsets unchecked, so that table is left unread.
  info_->gpos = 0;
  if (!outlines_.kernUsable) info_->kern = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent_, &descent_, &lineGap_);
  glyphOf_.clear();
  advanceOf_.clear();
  kerningOf_.clear();
  loaded_ = true;
  return true;
}

bool FontFace::validGlyph(int glyph) const {
  return loaded_ && glyph >= 0 && glyph < outlines_.numGlyphs;
}

float FontFace::scaleForEm(float pixels) const {
  return loaded_ ? stbtt_ScaleForMappingEmToPixels(info_.get(), pixels) : 0.0f;
}

int FontFace::glyphIndex(char32_t codepoint) const {
  if (!loaded_) return 0;
  auto [it, added] = glyphOf_.try_emplace(codepoint, 0);
  if (added) {
    // A character map may name glyphs the font does not have: those show as the missing glyph.
    const int glyph = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    it->second = validGlyph(glyph) ? glyph : 0;
  }
  return it->second;
}

float FontFace::advance(int glyph, float scale) const {
  if (!validGlyph(glyph)) return 0;
  auto [it, added] = advanceOf_.try_emplace(glyph, 0);
  if (added) {
    int lsb = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &it->second, &lsb);
  }
  return static_cast<float>(it->second) * scale;
}

float FontFace::kerning(int left, int right, float scale) const {
  if (!validGlyph(left) || !validGlyph(right)) return 0;
  const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(left)) << 32) |
                            static_cast<std::uint32_t>(right);
  auto [it, added] = kerningOf_.try_emplace(key, 0);
  if (added) it->second = stbtt_GetGlyphKernAdvance(info_.get(), left, right);
  return static_cast<float>(it->second) * scale;
}

float FontFace::ascent(float scale) const {
  return static_cast<float>(ascent_) * scale;
}
float FontFace::lineHeight(float scale) const {
  return static_cast<float>(ascent_ - descent_ + lineGap_) * scale;
}

GlyphBitmap FontFace::rasterize(int glyph, float scale) const {
  GlyphBitmap out;
  if (!validGlyph(glyph) || !(scale > 0) || !glyphOutlineSound(bytes_.data(), outlines_, glyph))
    return out;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.xOffset = x0;
  out.yOffset = y0;
  // A damaged glyph box could ask for a huge bitmap; no real glyph comes near this size.
  if (out.width <= 0 || out.height <= 0 || out.width > kMaxGlyphSide ||
      out.height > kMaxGlyphSide) {
    out.width = out.height = 0;
    return out;
  }
  out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  stbtt_MakeGlyphBitmap(info_.get(), out.coverage.data(), out.width, out.height, out.width, scale,
                        scale, glyph);
  return out;
}

}  // namespace eng::gles
