#pragma once
// The OpenGL ES 3 renderer shared by the desktop window and the browser canvas. It needs a
// current GLES 3.0 (WebGL2) context and draws whatever the engine holds:
//   a frame: every active camera by depth (the first clears with its background colour, later
//     ones draw over it), then the UI; drawn into an off-screen frame target and copied to the
//     output framebuffer, so the last frame can be read back at any time;
//   a camera render: one camera's view (no UI) into a target of a given size, read back.
// The frame is copied with glBlitFramebuffer, so the output framebuffer must be single-sampled
// (in the browser: a WebGL2 context created with antialias off).

#include <filesystem>
#include <memory>

#include "platform/backend/gles/draw_batch.h"
#include "platform/backend/gles/driver_clock.h"
#include "platform/backend/gles/render_target.h"
#include "platform/backend/gles/text_renderer.h"
#include "platform/backend/gles/texture_cache.h"
#include "platform/backend/gles/world_pass.h"
#include "platform/render/image.h"

namespace eng {
class Engine;
class Camera;
}  // namespace eng

namespace eng::gles {

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  double driverSeconds = 0;  // inside GL uploads, draws and the frame copy
};

class GlesRenderer {
 public:
  // Text fonts come from `fontDirectory` (the browser build preloads them where it likes).
  explicit GlesRenderer(std::filesystem::path fontDirectory = kDefaultFontDirectory);
  // False when the shaders did not build (logged); nothing is drawn then.
  bool valid() const { return batch_.valid(); }

  // Draws a frame of width × height pixels and copies it to `outputFramebuffer` (0: the window).
  void renderFrame(Engine& engine, int width, int height, GLuint outputFramebuffer = 0);
  // One camera into a new target of width × height, read back; empty when the GPU refuses.
  Image renderCamera(Engine& engine, Camera& camera, int width, int height);
  // The last frame; before any frame, a black picture of `width` × `height`.
  Image readFrame(int width, int height) const;

  const FrameStats& lastFrameStats() const { return stats_; }
  TextureCache& textures() { return textures_; }
  TextRenderer& text() { return text_; }

 private:
  void setState();
  DriverClock clock_;
  TextureCache textures_;
  DrawBatch batch_;
  TextRenderer text_;
  WorldPass world_;
  RenderTarget frame_;
  FrameStats stats_;
};

}  // namespace eng::gles
