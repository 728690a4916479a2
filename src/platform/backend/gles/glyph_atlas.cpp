/*
 * Packs glyph bitmaps into shelves, rows filled left to right and stacked upwards, and remembers
 * each glyph's place under a packed key. A lookup that misses rasterises the glyph, finds room by
 * growing or emptying the atlas if needed, and writes its pixels. The change callback runs before
 * any stored coordinate moves, and the change counter tells callers to look their glyphs up again.
 */
#include "platform/backend/gles/glyph_atlas.h"

#include <algorithm>

#include "platform/backend/gles/gles_messages.h"
#include "platform/core/log.h"

namespace eng::gles {

namespace {
constexpr int kPadding = 1;  // empty texels between glyphs, so filtering never bleeds
// White even where transparent, so filtering at a glyph's edge does not mix in a dark colour.
constexpr Color32 kEmpty{255, 255, 255, 0};

// Face in the top 8 bits, pixel size in the next 24, glyph in the low 32: face 1, size 32, glyph 5
// gives 0x0100002000000005.
std::uint64_t keyOf(int faceId, int pixelSize, int glyphIndex) {
  return (static_cast<std::uint64_t>(faceId & 0xFF) << 56) |
         (static_cast<std::uint64_t>(pixelSize & 0xFFFFFF) << 32) |
         static_cast<std::uint32_t>(glyphIndex);
}
}  // namespace

GlyphAtlas::GlyphAtlas(int size, int maxSize) : size_(size), maxSize_(std::max(size, maxSize)) {
  texture_ = Texture::fromImage(Image::filled(size, size, kEmpty), "glyph atlas");
}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
  // A full shelf closes at the height of its tallest glyph. The new shelf stays open even if the
  // height test below fails, and packing resumes there after growth.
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

void GlyphAtlas::grow() {
  // Must come first: queued vertices still carry coordinates for the old size.
  if (beforeChange_) beforeChange_();
  const int old = size_;
  size_ = std::min(old * 2, maxSize_);
  // The old picture keeps its place at the bottom left; the packing goes on around it.
  Image bigger = Image::filled(size_, size_, kEmpty);
  const Image& before = texture_->image();
  const std::size_t rowBytes = static_cast<std::size_t>(old) * 4;
  copyRows(bigger.rgba.data(), static_cast<std::size_t>(size_) * 4, before.rgba.data(), rowBytes,
           rowBytes, static_cast<std::size_t>(old));
  texture_->setImage(std::move(bigger));
  // Texels stay put while the side grows, so coordinates shrink: from 512 to 1024 a u of 0.5
  // becomes 0.25.
  const float scale = static_cast<float>(old) / static_cast<float>(size_);
  for (auto& entry : glyphs_) {
    AtlasGlyph& g = entry.second;
    g.u0 *= scale;
    g.u1 *= scale;
    g.v0 *= scale;
    g.v1 *= scale;
  }
  ++changes_;
}

void GlyphAtlas::reset() {
  if (beforeChange_) beforeChange_();
  // References returned by glyph() end here; growing leaves them valid but changes their
  // coordinates.
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfH_ = 0;
  texture_->setImage(Image::filled(size_, size_, kEmpty));
  ++resets_;
  ++changes_;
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
    bool placed = place(bmp.width, bmp.height, x, y);
    while (!placed && size_ < maxSize_) {
      grow();
      placed = place(bmp.width, bmp.height, x, y);
    }
    if (!placed) {
      reset();
      if (!place(bmp.width, bmp.height, x, y)) {
        Log::warning(msg::GlyphTooLarge);
        g.fits = false;
        // Remembered as not fitting, so the warning is not repeated until the next reset.
        return glyphs_.emplace(key, g).first->second;
      }
    }
    // The bitmap is top row first; the atlas bottom row first.
    for (int row = 0; row < bmp.height; ++row) {
      // With y = 10 and a height of 3, bitmap row 0 lands on atlas row 12 and row 2 on row 10.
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
