/*
 * Turns the active graphics of the UI into textured quads and text in a single batch. drawUi()
 * sets the mapping from pixels to clip space, then works out each element's screen rectangle and
 * tinted colour and hands images and progress bars to UiDrawer and text to the text renderer. In
 * UiDrawer each shape ends in rect(), which picks the texture and writes the four corners.
 * Elements are submitted in draw order, so later ones cover earlier ones.
 */
#include "platform/backend/gles/ui_pass.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace eng::gles {

namespace {

Color tinted(Color c, const Color& t) {
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Converts the sprite's pixel rectangle to texture coordinates from 0 to 1: a 64 pixel wide sprite
// at x 128 in a 256 pixel wide texture gives u 0.5 to 0.75. It reads the texture, so callers check
// valid() first.
UvRect uvOf(const Sprite& s) {
  const float tw = static_cast<float>(s.texture->width()),
              th = static_cast<float>(s.texture->height());
  return {s.rectX / tw, s.rectY / th, (s.rectX + s.rectW) / tw, (s.rectY + s.rectH) / th};
}

class UiDrawer {
 public:
  UiDrawer(DrawBatch& batch, TextureCache& textures) : batch_(batch), textures_(textures) {}

  void rect(const Rect& r, const Sprite* sprite, UvRect uv, const Color& color) {
    // Invisible shapes leave before the texture is prepared, so they cause neither an upload nor a
    // texture change.
    if (color.a <= 0 || r.w <= 0 || r.h <= 0) return;
    batch_.setTexture(sprite && sprite->valid() ? textures_.prepare(sprite->texture)
                                                : textures_.white());
    const Rgba8 c = toRgba8(color);
    const float x1 = r.x + r.w, y1 = r.y + r.h;
    const Vertex q[4] = {{r.x, r.y, uv.u0, uv.v0, c.r, c.g, c.b, c.a},
                         {x1, r.y, uv.u1, uv.v0, c.r, c.g, c.b, c.a},
                         {x1, y1, uv.u1, uv.v1, c.r, c.g, c.b, c.a},
                         {r.x, y1, uv.u0, uv.v1, c.r, c.g, c.b, c.a}};
    batch_.quad(q);
  }

  void sprite(const Rect& r, const Sprite& s, const Color& color) {
    if (s.valid()) {
      rect(r, &s, uvOf(s), color);
    } else {
      rect(r, nullptr, {}, color);
    }
  }

  void image(const UIImage& img, Rect r, const Color& color) {
    if (img.preserveAspect && img.sprite.valid()) {
      // The sprite keeps its shape, as large as fits, centred in the element.
      const float aspect = img.sprite.rectW / img.sprite.rectH;
      // The width is limited by the element's width and by what its height allows. In a 200 × 100
      // element, a 50 × 100 sprite has aspect 0.5, so w is min(200, 50) = 50, h is 100 and the
      // image moves right by 75.
      const float w = std::min(r.w, r.h * aspect), h = w / aspect;
      r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    sprite(r, img.sprite, color);
  }

  void progressBar(const UIProgressBar& bar, const Rect& r, const Color& color,
                   const Color& fillColor) {
    sprite(r, bar.backgroundSprite, color);
    const float v = bar.value();
    if (v <= 0) return;
    // Rectangle and texture range shrink by the same factor, so the fill is cut off rather than
    // squeezed. At 0.25 a 200 pixel bar is filled for 50 pixels, and a sprite spanning u 0 to 0.5
    // is shown up to 0.125.
    const Rect fill{r.x, r.y, r.w * v, r.h};
    if (bar.fillSprite.valid()) {
      UvRect uv = uvOf(bar.fillSprite);
      uv.u1 = uv.u0 + (uv.u1 - uv.u0) * v;  // the fill shows the left part of its sprite
      rect(fill, &bar.fillSprite, uv, fillColor);
    } else {
      rect(fill, nullptr, {}, fillColor);
    }
  }

 private:
  DrawBatch& batch_;
  TextureCache& textures_;
};

}  // namespace

void drawUi(Engine& engine, int width, int height, DrawBatch& batch, TextureCache& textures,
            TextRenderer& text) {
  if (width <= 0 || height <= 0) return;
  // Maps pixels to clip space: for a width of 1080, x 0 lands on -1, x 540 on 0 and x 1080 on 1.
  batch.begin({2.0f / static_cast<float>(width), 2.0f / static_cast<float>(height)}, {-1, -1});
  UiDrawer d(batch, textures);
  for (UIElement* e : engine.ui().drawOrder()) {
    if (!e->isActiveAndEnabled()) continue;
    auto* g = dynamic_cast<UIGraphic*>(e);
    if (!g) continue;
    Color tint{1, 1, 1, 1};
    // The button is looked up on the graphic's own object, so graphics on child objects keep their
    // colour.
    if (const UIButton* b = e->gameObject().getComponent<UIButton>(); b && !b->interactable) {
      tint = b->disabledTint;
    }
    const Rect r = e->screenRect();
    const Color color = tinted(g->color, tint);
    if (auto* img = dynamic_cast<UIImage*>(g)) {
      d.image(*img, r, color);
    } else if (auto* bar = dynamic_cast<UIProgressBar*>(g)) {
      d.progressBar(*bar, r, color, tinted(bar->fillColor, tint));
    } else if (auto* t = dynamic_cast<UIText*>(g)) {
      // Font sizes are scaled by the canvas here, while the rectangle is already in screen pixels;
      // text without a canvas keeps its size.
      const UICanvas* canvas = t->canvas();
      const float scale = canvas ? canvas->scaleFactor() : 1.0f;
      text.draw(batch, textures, t->text, r, t->fontSize * scale, t->align, t->bold,
                toRgba8(color));
    }
  }
  batch.flush();
}

}  // namespace eng::gles
