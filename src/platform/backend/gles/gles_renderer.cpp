/*
 * Draws the engine's cameras and UI into an off-screen target, then copies that to the output
 * framebuffer. One batch, texture cache and clock serve all passes, so GL state is set again and
 * the counters are cleared at the start of each frame. Single-camera renders share the batch and
 * textures but use a target of their own, which leaves the last frame readable.
 */
#include "platform/backend/gles/gles_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/backend/gles/ui_pass.h"
#include "platform/engine/engine.h"

namespace eng::gles {

GlesRenderer::GlesRenderer(std::filesystem::path fontDirectory)
    : textures_(clock_), batch_(clock_), text_(std::move(fontDirectory)) {
  // Queued quads hold atlas coordinates, so they are drawn before the atlas moves its glyphs.
  text_.atlas().setBeforeChange([this] { batch_.flush(); });
}

void GlesRenderer::setState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The scissor test would also clip glClear and the final blit.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Straight-alpha colour; the target's alpha accumulates coverage (stays 1 on an opaque clear).
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlesRenderer::renderFrame(Engine& engine, int width, int height, GLuint outputFramebuffer) {
  if (!valid() || width <= 0 || height <= 0) return;
  // A failed create leaves the target at 0 x 0, so the next frame tries again.
  if (frame_.width() != width || frame_.height() != height) {
    if (!frame_.create(width, height)) return;
  }
  // The textures of a scene just left go before the new scene's are uploaded.
  textures_.sweep();
  setState();
  batch_.resetStats();
  clock_.reset();
  frame_.bind();

  std::vector<Camera*> cameras;
  for (Camera* c : engine.cameras()) {
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  }
  // Stable, so cameras of equal depth keep the engine's order: depths 1, 0, 1 draw as second,
  // first, third.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Without a camera nothing else clears the target, and the previous frame would show behind the
  // UI.
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    clock_.time([] { glClear(GL_COLOR_BUFFER_BIT); });
  }
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    world_.draw(engine, *cameras[i], width, height, i == 0, batch_, textures_);
  }
  drawUi(engine, width, height, batch_, textures_, text_);

  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFramebuffer);
  clock_.time([&] {
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  });
  glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer);
  stats_ = {batch_.stats().drawCalls, batch_.stats().triangles, clock_.seconds()};
}

Image GlesRenderer::renderCamera(Engine& engine, Camera& camera, int width, int height) {
  if (!valid()) return Image{};
  RenderTarget target;
  if (!target.create(width, height)) return Image{};
  setState();
  target.bind();
  world_.draw(engine, camera, width, height, true, batch_, textures_);
  Image img = target.read();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return img;
}

Image GlesRenderer::readFrame(int width, int height) const {
  // The arguments matter only here; a frame that exists comes back at its own size.
  if (!frame_.valid())
    return Image::filled(std::max(0, width), std::max(0, height), {0, 0, 0, 255});
  return frame_.read();
}

}  // namespace eng::gles
