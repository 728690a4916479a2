/*
 * Uploads engine textures to GL and keeps the copies current, with one entry per texture address.
 * prepare() creates, refreshes or replaces an entry and returns its GL name; it leaves pixels to
 * uploadAll() and filter, wrap and edge settings to applySettings(), and both of these act on
 * whichever texture is bound at that moment. Entries hold weak pointers, so the cache keeps no
 * engine texture alive, and sweep() or a later prepare() at the same address removes expired ones.
 * The set of smooth-edged GL names is shared by all caches in the process.
 */
#include "platform/backend/gles/texture_cache.h"

#include "platform/backend/gles/gles_messages.h"
#include "platform/core/log.h"

namespace eng::gles {

namespace {

// GL may hand out a deleted name again, so an entry's name leaves this set whenever its GL texture
// is deleted. A name left behind could give soft edges to an unrelated texture.
std::unordered_set<GLuint>& smoothNames() {
  static std::unordered_set<GLuint> names;
  return names;
}

void applySettings(const Texture& t, GLuint name) {
  if (t.smoothEdges()) {
    smoothNames().insert(name);
  } else {
    smoothNames().erase(name);
  }
  // Only level 0 is ever uploaded, so the filter must be one without mipmaps; GL's default
  // minifying filter expects them and would leave the texture incomplete.
  const GLint filter = t.filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = t.wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

bool drawsSmoothEdges(GLuint name) {
  return smoothNames().count(name) != 0;
}

TextureCache::TextureCache(DriverClock& clock) : clock_(clock) {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
  const std::uint8_t px[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The context that owns these textures must still be current here.
TextureCache::~TextureCache() {
  for (auto& [key, e] : entries_) {
    smoothNames().erase(e.name);
    glDeleteTextures(1, &e.name);
  }
  glDeleteTextures(1, &white_);
}

void TextureCache::uploadAll(Texture& t, Entry& e) {
  const Image& img = t.image();
  clock_.time([&] {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 img.rgba.data());
  });
  t.uploadedBytes += img.byteSize();
  t.markUploaded();
  // prepare() compares these values with the texture's own to notice a resize.
  e.sizeVersion = t.sizeVersion();
  e.width = img.width;
  e.height = img.height;
  // Pixels its source can give again live on the GPU only; llvmpipe and the browser keep their
  // own copy of every texture, so a CPU copy as well would hold the picture twice.
  t.releasePixels();
}

// The returned name is not necessarily bound, since the up-to-date path makes no GL call, so the
// caller has to bind it.
GLuint TextureCache::prepare(const TexturePtr& texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
  Texture& t = *texture;
  if (t.width() > maxSize_ || t.height() > maxSize_) {
    if (reportedTooLarge_.insert(&t).second) {
      Log::error(msg::TextureTooLarge, t.name());
    }
    return white_;
  }
  auto it = entries_.find(&t);
  if (it != entries_.end() && it->second.owner.expired()) {
    // An earlier texture at the same address is gone: its GL texture is stale.
    smoothNames().erase(it->second.name);
    glDeleteTextures(1, &it->second.name);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    Entry e;
    e.owner = texture;
    glGenTextures(1, &e.name);
    glBindTexture(GL_TEXTURE_2D, e.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    uploadAll(t, e);
    applySettings(t, e.name);
    e.settingsVersion = t.settingsVersion();
    entries_.emplace(&t, e);
    return e.name;
  }
  Entry& e = it->second;
  const bool resized =
      e.sizeVersion != t.sizeVersion() || e.width != t.width() || e.height != t.height();
  if (!resized && !t.hasPendingUpload() && e.settingsVersion == t.settingsVersion()) {
    return e.name;  // up to date: the common case, no GL call at all
  }
  glBindTexture(GL_TEXTURE_2D, e.name);
  if (resized) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    uploadAll(t, e);
  } else if (t.hasPendingUpload()) {
    // Whole rows are sent, from begin up to but not including end. For a width of 256 and rows 10
    // to 14, a row is 1024 bytes, so the upload starts at byte 10240 and sends 4096 bytes.
    const int begin = t.dirtyRowBegin(), end = t.dirtyRowEnd();
    const std::size_t rowBytes = static_cast<std::size_t>(t.width()) * 4;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    clock_.time([&] {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, t.width(), end - begin, GL_RGBA, GL_UNSIGNED_BYTE,
                      t.image().rgba.data() + rowBytes * static_cast<std::size_t>(begin));
    });
    t.uploadedBytes += rowBytes * static_cast<std::size_t>(end - begin);
    t.markUploaded();
  }
  // Parameters belong to the GL texture object and survive a new upload, so a resize alone does
  // not need them set again.
  if (e.settingsVersion != t.settingsVersion()) {
    applySettings(t, e.name);
    e.settingsVersion = t.settingsVersion();
  }
  return e.name;
}

void TextureCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      smoothNames().erase(it->second.name);
      glDeleteTextures(1, &it->second.name);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng::gles
