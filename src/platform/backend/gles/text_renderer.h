#pragma once
// UI text: DejaVu Sans (regular and bold, from Debian's fonts-dejavu-core) laid out in a
// rectangle and drawn from the glyph atlas at the exact pixel size, each glyph on whole pixels.
// The fonts load on first use; a missing or damaged font file is logged once and its text is
// drawn in the other weight; with neither, text is not drawn (logged once).

#include <filesystem>
#include <string_view>

#include "platform/backend/gles/draw_batch.h"
#include "platform/backend/gles/font_face.h"
#include "platform/backend/gles/glyph_atlas.h"
#include "platform/backend/gles/texture_cache.h"
#include "platform/render/ui_elements.h"

namespace eng::gles {

inline constexpr const char* kDefaultFontDirectory = "/usr/share/fonts/truetype/dejavu";

class TextRenderer {
 public:
  explicit TextRenderer(std::filesystem::path fontDirectory = kDefaultFontDirectory);
  void draw(DrawBatch& batch, TextureCache& textures, std::string_view text, const Rect& rect,
            float pixelSize, TextAlign align, bool bold, Rgba8 color);

  // The face text of this weight is drawn with (loaded on first use): the other weight when this
  // one cannot be loaded.
  const FontFace& face(bool bold);
  GlyphAtlas& atlas() { return atlas_; }

 private:
  FontFace& loadedFace(bool bold);  // this weight, loaded on first use
  std::filesystem::path directory_;
  FontFace regular_, bold_;
  bool triedRegular_ = false, triedBold_ = false;
  bool reportedNoFont_ = false;
  GlyphAtlas atlas_;
};

}  // namespace eng::gles
