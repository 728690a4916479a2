#include "platform/backend/gles/font_face.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <fstream>
#include <system_error>

#include "platform/core/log.h"

namespace eng::gles {

FontFace::FontFace() : info_(std::make_unique<stbtt_fontinfo>()) {}
FontFace::~FontFace() = default;

bool FontFace::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::warning("Font file cannot be read; text is not drawn", file.string());
    return false;
  }
  // Read at its own size: a font stays in memory for the whole run.
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  std::vector<std::uint8_t> bytes;
  if (!ec) {
    bytes.resize(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
      bytes.clear();
  }
  return loadBytes(std::move(bytes), file.string());
}

bool FontFace::loadBytes(std::vector<std::uint8_t> bytes, const std::string& name) {
  loaded_ = false;
  bytes_ = std::move(bytes);
  const int offset = bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  if (offset < 0 || stbtt_InitFont(info_.get(), bytes_.data(), offset) == 0) {
    Log::warning("Font file is not a usable TrueType font; text is not drawn", name);
    bytes_.clear();
    return false;
  }
  stbtt_GetFontVMetrics(info_.get(), &ascent_, &descent_, &lineGap_);
  glyphOf_.clear();
  advanceOf_.clear();
  kerningOf_.clear();
  loaded_ = true;
  return true;
}

float FontFace::scaleForEm(float pixels) const {
  return loaded_ ? stbtt_ScaleForMappingEmToPixels(info_.get(), pixels) : 0.0f;
}

int FontFace::glyphIndex(char32_t codepoint) const {
  if (!loaded_) return 0;
  auto [it, added] = glyphOf_.try_emplace(codepoint, 0);
  if (added) it->second = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
  return it->second;
}

float FontFace::advance(int glyph, float scale) const {
  if (!loaded_) return 0;
  auto [it, added] = advanceOf_.try_emplace(glyph, 0);
  if (added) {
    int lsb = 0;
    stbtt_GetGlyphHMetrics(info_.get(), glyph, &it->second, &lsb);
  }
  return static_cast<float>(it->second) * scale;
}

float FontFace::kerning(int left, int right, float scale) const {
  if (!loaded_) return 0;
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
  if (!loaded_ || scale <= 0) return out;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.xOffset = x0;
  out.yOffset = y0;
  if (out.width <= 0 || out.height <= 0) {
    out.width = out.height = 0;
    return out;
  }
  out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  stbtt_MakeGlyphBitmap(info_.get(), out.coverage.data(), out.width, out.height, out.width, scale,
                        scale, glyph);
  return out;
}

}  // namespace eng::gles
