#pragma once
// The screen-space UI over the frame, in the UI system's draw order: images (a sprite, or a
// plain rectangle in the element's colour), progress bars (background, then the fill from the
// left), text. A button that is not interactable shows its object's graphics tinted by its
// disabled tint.

#include "platform/backend/gles/draw_batch.h"
#include "platform/backend/gles/text_renderer.h"
#include "platform/backend/gles/texture_cache.h"

namespace eng {
class Engine;
}

namespace eng::gles {

void drawUi(Engine& engine, int width, int height, DrawBatch& batch, TextureCache& textures,
            TextRenderer& text);

}  // namespace eng::gles
