#pragma once
// Rasterised glyphs packed into one texture (white, coverage in alpha), added on first use and
// kept until the atlas is full; then it starts empty again (the renderer draws what it queued
// before that through the reset callback). Glyph rows go into the atlas bottom row first, like
// every engine texture.

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/backend/gles/font_face.h"
#include "platform/render/texture.h"

namespace eng::gles {

struct AtlasGlyph {
  int width = 0, height = 0;  // pixels; 0 for blank glyphs (space)
  int left = 0, top = 0;      // from the pen: left edge, top edge above the baseline
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  bool fits = true;  // false when the glyph is larger than the whole atlas
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 1024);
  // The glyph of `face` (told apart by faceId) at `pixelSize`, rasterised now if it is new.
  const AtlasGlyph& glyph(const FontFace& face, int faceId, int pixelSize, int glyphIndex);
  const TexturePtr& texture() const { return texture_; }
  void setBeforeReset(std::function<void()> fn) { beforeReset_ = std::move(fn); }
  int resets() const { return resets_; }

 private:
  bool place(int w, int h, int& x, int& y);
  void reset();
  int size_;
  TexturePtr texture_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  int resets_ = 0;
  std::function<void()> beforeReset_;
};

}  // namespace eng::gles
