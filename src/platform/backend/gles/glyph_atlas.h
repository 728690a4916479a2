#pragma once
// Rasterised glyphs packed into one texture (white, coverage in alpha), added on first use. The
// atlas starts small (most screens need only a few sizes of a few dozen glyphs) and doubles its
// side when full, keeping its glyphs; at its largest size a full atlas starts empty again. Either
// change moves the glyphs' texture coordinates, so the renderer draws what it queued before
// through the change callback. Glyph rows go into the atlas bottom row first, like every engine
// texture.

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
  explicit GlyphAtlas(int size = 512, int maxSize = 2048);
  // The glyph of `face` (told apart by faceId) at `pixelSize`, rasterised now if it is new.
  const AtlasGlyph& glyph(const FontFace& face, int faceId, int pixelSize, int glyphIndex);
  const TexturePtr& texture() const { return texture_; }
  void setBeforeChange(std::function<void()> fn) { beforeChange_ = std::move(fn); }
  int size() const { return size_; }
  int resets() const { return resets_; }
  // Counts every change that moved glyphs already looked up: growing and starting over.
  int changes() const { return changes_; }

 private:
  bool place(int w, int h, int& x, int& y);
  void grow();
  void reset();
  int size_;
  int maxSize_;
  TexturePtr texture_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  int resets_ = 0;
  int changes_ = 0;
  std::function<void()> beforeChange_;
};

}  // namespace eng::gles
