#include "platform/backend/gles/glyph_atlas.h"

#include "platform/core/log.h"

namespace eng::gles {

namespace {
constexpr int kPadding = 1;  // empty texels between glyphs, so filtering never bleeds
constexpr Color32 kEmpty{255, 255, 255, 0};

std::uint64_t keyOf(int faceId, int pixelSize, int glyphIndex) {
  return (static_cast<std::uint64_t>(faceId & 0xFF) << 56) |
         (static_cast<std::uint64_t>(pixelSize & 0xFFFFFF) << 32) |
         static_cast<std::uint32_t>(glyphIndex);
}
}  // namespace

GlyphAtlas::GlyphAtlas(int size) : size_(size) {
  texture_ = Texture::fromImage(Image::filled(size, size, kEmpty), "glyph atlas");
}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
  if (shelfX_ + w + kPadding > size_) {
    shelfY_ += shelfH_ + kPadding;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  if (shelfY_ + h + kPadding > size_ || w + kPadding > size_) return false;
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += w + kPadding;
  if (h > shelfH_) shelfH_ = h;
  return true;
}

void GlyphAtlas::reset() {
  if (beforeReset_) beforeReset_();
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfH_ = 0;
  texture_->setImage(Image::filled(size_, size_, kEmpty));
  ++resets_;
}

const AtlasGlyph& GlyphAtlas::glyph(const FontFace& face, int faceId, int pixelSize,
                                    int glyphIndex) {
  const std::uint64_t key = keyOf(faceId, pixelSize, glyphIndex);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  const GlyphBitmap bmp =
      face.rasterize(glyphIndex, face.scaleForEm(static_cast<float>(pixelSize)));
  AtlasGlyph g;
  g.width = bmp.width;
  g.height = bmp.height;
  g.left = bmp.xOffset;
  g.top = -bmp.yOffset;
  if (bmp.width > 0) {
    int x = 0, y = 0;
    if (!place(bmp.width, bmp.height, x, y)) {
      reset();
      if (!place(bmp.width, bmp.height, x, y)) {
        Log::warning("Glyph larger than the text atlas; not drawn");
        g.fits = false;
        return glyphs_.emplace(key, g).first->second;
      }
    }
    // The bitmap is top row first; the atlas bottom row first.
    for (int row = 0; row < bmp.height; ++row) {
      const int ay = y + bmp.height - 1 - row;
      for (int col = 0; col < bmp.width; ++col) {
        const std::uint8_t a = bmp.coverage[static_cast<std::size_t>(row * bmp.width + col)];
        if (a) texture_->setPixel(x + col, ay, Color32{255, 255, 255, a});
      }
    }
    const float s = static_cast<float>(size_);
    g.u0 = static_cast<float>(x) / s;
    g.u1 = static_cast<float>(x + bmp.width) / s;
    g.v0 = static_cast<float>(y) / s;
    g.v1 = static_cast<float>(y + bmp.height) / s;
  }
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace eng::gles
