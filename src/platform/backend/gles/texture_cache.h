#pragma once
// The GPU copies of engine textures. A texture gets its GL texture the first time it is drawn;
// after that only the rows it marked as changed are sent again (a resize sends everything, a
// filter or wrap change only sets the parameters), so the GPU copy equals the CPU pixels after
// every prepare(). A texture with a pixel source (an art file) lets its CPU copy go once it is
// uploaded; a new cache (a new GL context) reads it from the source again. GL textures of engine
// textures that no longer exist are deleted by sweep().
//
// One cache per GL context: the upload marks live on the engine texture, so two caches sharing
// a texture would each see only part of its changes.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/backend/gles/driver_clock.h"
#include "platform/backend/gles/gl.h"
#include "platform/render/texture.h"

namespace eng::gles {

// Whether the GL texture `name` is drawn with soft alpha edges (Texture::smoothEdges); kept by
// the caches as they create, update and delete GL textures, read by the draw batch.
bool drawsSmoothEdges(GLuint name);

class TextureCache {
 public:
  explicit TextureCache(DriverClock& clock);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The GL texture of `texture`, up to date; the white texture for null, empty or oversized ones.
  GLuint prepare(const TexturePtr& texture);
  // A 1 × 1 opaque white texture for untextured shapes.
  GLuint white() const { return white_; }
  // Deletes the GL textures of engine textures that were destroyed.
  void sweep();
  std::size_t liveTextures() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Texture> owner;
    GLuint name = 0;
    std::uint64_t sizeVersion = 0;
    std::uint64_t settingsVersion = 0;
    int width = 0, height = 0;
  };
  void uploadAll(Texture& t, Entry& e);
  DriverClock& clock_;
  GLuint white_ = 0;
  GLint maxSize_ = 0;
  std::unordered_map<const Texture*, Entry> entries_;
  std::unordered_set<const Texture*> reportedTooLarge_;  // logged once each
};

}  // namespace eng::gles
