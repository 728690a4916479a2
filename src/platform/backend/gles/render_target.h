#pragma once
// An off-screen RGBA8 colour target (a texture behind a framebuffer object) and its readback.
// glReadPixels gives the bottom row first, which is already the engine's Image layout.

#include "platform/backend/gles/gl.h"
#include "platform/render/image.h"

namespace eng::gles {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)creates the target at width × height; logs and returns false when the GPU refuses.
  bool create(int width, int height);
  void release();
  bool valid() const { return framebuffer_ != 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  GLuint framebuffer() const { return framebuffer_; }
  // Binds it for drawing with a viewport over the whole target.
  void bind() const;
  Image read() const;

 private:
  GLuint framebuffer_ = 0, texture_ = 0;
  int width_ = 0, height_ = 0;
};

// Reads width × height pixels of the framebuffer bound for reading.
Image readPixels(int width, int height);

}  // namespace eng::gles
