/*
 * Owns a colour texture and the framebuffer that draws into it, and copies the pixels back to
 * memory. Creating always releases the old pair first, so a failure leaves an invalid target
 * rather than the previous one. The size is recorded only once the framebuffer is complete.
 */
#include "platform/backend/gles/render_target.h"

#include <string>

#include "platform/backend/gles/gles_messages.h"
#include "platform/core/log.h"

namespace eng::gles {

RenderTarget::~RenderTarget() {
  release();
}

void RenderTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  // Zeroed ids make a second release harmless and valid() false.
  framebuffer_ = texture_ = 0;
  width_ = height_ = 0;
}

bool RenderTarget::create(int width, int height) {
  release();
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  // A lost context (the browser's, before its lost event arrives) answers every query with 0;
  // nothing can be made until it is back, and the backend reports the loss itself.
  if (maxSize <= 0) return false;
  if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
    Log::error(msg::RenderTargetSizeUnsupported, {width, height});
    return false;
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, which this single-level texture does not have.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::error(msg::RenderTargetIncomplete);
    // Unbound before its deletion; on success the new framebuffer stays bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

Image RenderTarget::read() const {
  if (!valid()) return Image{};
  // Only the read binding changes, so drawing still goes where it went before.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  return readPixels(width_, height_);
}

Image readPixels(int width, int height) {
  Image img;
  img.width = width;
  img.height = height;
  img.rgba.resize(img.byteSize());
  // RGBA rows are multiples of 4 bytes, so this alignment adds no padding: 3 pixels take exactly
  // 12 bytes, matching the tightly packed image.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  return img;
}

}  // namespace eng::gles
