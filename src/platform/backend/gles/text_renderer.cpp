/*
 * Draws a string as one textured quad per visible glyph. A font face is chosen and loaded on first
 * use, the layout places the glyphs, the atlas supplies their pictures, and the quads go into the
 * caller's batch. Atlas lookups all finish before the first quad is queued, because a lookup can
 * move glyphs found earlier.
 */
#include "platform/backend/gles/text_renderer.h"

#include <cmath>
#include <vector>

#include "platform/backend/gles/gles_messages.h"
#include "platform/backend/gles/text_layout.h"
#include "platform/core/log.h"

namespace eng::gles {

namespace {

// Fixes a face at one scale for the layout; it holds a reference, so the face must outlive it.
class FaceMetrics final : public GlyphMetrics {
 public:
  FaceMetrics(const FontFace& face, float scale) : face_(face), scale_(scale) {}
  int glyphIndex(char32_t cp) const override { return face_.glyphIndex(cp); }
  float advance(int g) const override { return face_.advance(g, scale_); }
  float kerning(int a, int b) const override { return face_.kerning(a, b, scale_); }
  float ascent() const override { return face_.ascent(scale_); }
  float lineHeight() const override { return face_.lineHeight(scale_); }

 private:
  const FontFace& face_;
  float scale_;
};

}  // namespace

TextRenderer::TextRenderer(std::filesystem::path fontDirectory)
    : directory_(std::move(fontDirectory)) {}

FontFace& TextRenderer::loadedFace(bool bold) {
  FontFace& f = bold ? bold_ : regular_;
  bool& tried = bold ? triedBold_ : triedRegular_;
  if (!tried) {
    // Set before loading, so a bad file is read and logged once, not at every draw.
    tried = true;
    f.loadFile(directory_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"));
  }
  return f;
}

const FontFace& TextRenderer::face(bool bold) {
  FontFace& wanted = loadedFace(bold);
  if (wanted.loaded()) return wanted;
  // A missing or damaged weight: its text is drawn in the other weight rather than not at all.
  FontFace& other = loadedFace(!bold);
  if (other.loaded()) return other;
  if (!reportedNoFont_) {
    reportedNoFont_ = true;
    Log::error(msg::NoUsableFont);
  }
  // May be unloaded; draw() checks for that.
  return wanted;
}

void TextRenderer::draw(DrawBatch& batch, TextureCache& textures, std::string_view text,
                        const Rect& rect, float pixelSize, TextAlign align, bool bold,
                        Rgba8 color) {
  const FontFace& f = face(bold);
  if (!f.loaded() || text.empty() || color.a == 0) return;
  // Whole sizes of at least 1 let near-equal requests share atlas glyphs: 15.5 becomes 16, 0.3
  // becomes 1.
  const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
  const FaceMetrics metrics(f, f.scaleForEm(static_cast<float>(px)));
  const std::vector<PlacedGlyph> placed = layoutText(text, metrics, rect, align);

  // Rasterise first, then draw: a full atlas grows or starts over, which moves glyphs already
  // looked up, so the lookups run again after such a change.
  std::vector<AtlasGlyph> glyphs;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int changesBefore = atlas_.changes();
    // Filled with copies, since a reset clears the map entries that glyph() refers to.
    glyphs.clear();
    // The face id follows the face actually used, so bold text falling back to regular shares the
    // regular glyphs.
    for (const PlacedGlyph& p : placed)
      glyphs.push_back(atlas_.glyph(f, &f == &bold_ ? 1 : 0, px, p.glyph));
    if (atlas_.changes() == changesBefore) break;
  }
  // Prepared after the lookups, which may have written new pixels or resized the texture.
  batch.setTexture(textures.prepare(atlas_.texture()));
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const AtlasGlyph& g = glyphs[i];
    if (g.width == 0 || !g.fits) continue;
    // Whole-pixel corners keep texels aligned with pixels. A baseline of 20.6 rounds to 21; top 12
    // and height 15 then give y1 = 33 and y0 = 18.
    const float x0 = std::round(placed[i].penX) + static_cast<float>(g.left);
    const float y1 = std::round(placed[i].baselineY) + static_cast<float>(g.top);
    const float x1 = x0 + static_cast<float>(g.width);
    const float y0 = y1 - static_cast<float>(g.height);
    const Vertex quad[4] = {
        {x0, y0, g.u0, g.v0, color.r, color.g, color.b, color.a},
        {x1, y0, g.u1, g.v0, color.r, color.g, color.b, color.a},
        {x1, y1, g.u1, g.v1, color.r, color.g, color.b, color.a},
        {x0, y1, g.u0, g.v1, color.r, color.g, color.b, color.a},
    };
    batch.quad(quad);
  }
}

}  // namespace eng::gles
