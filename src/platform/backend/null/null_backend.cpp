/*
 * Stands in for rendering without a GPU: render() counts the frame and books pending texture
 * uploads for active mesh and sprite renderers, while the two picture methods return images filled
 * with a camera's background colour.
 */
#include "platform/backend/null/null_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/render/renderers.h"

namespace eng {

namespace {
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

// Counts the changed rows at 4 bytes per pixel, so rows 10 to 20 of a 64 pixel wide texture add
// 2560 bytes. Marking them uploaded keeps the next frame from counting them again.
void uploadTexture(Texture* t) {
  if (!t || !t->hasPendingUpload()) return;
  t->uploadedBytes += static_cast<std::uint64_t>(t->dirtyRowEnd() - t->dirtyRowBegin()) *
                      static_cast<std::uint64_t>(t->width()) * 4;
  t->markUploaded();
}
}  // namespace

void NullBackend::render(Engine& engine) {
  ++frames_;
  for (Renderer* r : engine.renderers()) {
    if (!r->isActiveAndEnabled()) continue;
    if (auto* m = dynamic_cast<MeshRenderer*>(r); m && m->material) {
      uploadTexture(m->material->texture("_MainTex").get());
    } else if (auto* s = dynamic_cast<SpriteRenderer*>(r)) {
      uploadTexture(s->sprite.texture.get());
    }
  }
}

Image NullBackend::renderCamera(Engine&, Camera& camera, int width, int height) {
  const Color c = camera.backgroundColor;
  return Image::filled(width, height, Color32{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)});
}

Image NullBackend::readScreen(Engine& engine) {
  Camera* cam = engine.mainCamera();
  // Without a main camera the screen is black. Alpha is forced to 255 here, whereas renderCamera()
  // keeps the background's alpha.
  const Color c = cam ? cam->backgroundColor : Color{0, 0, 0, 1};
  return Image::filled(width_, height_, Color32{toByte(c.r), toByte(c.g), toByte(c.b), 255});
}

}  // namespace eng
