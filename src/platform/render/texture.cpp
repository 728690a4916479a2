/*
 * Keeps a texture's CPU pixels, the source that can supply them again and the span of rows
 * awaiting upload in step. Reads go through loadFromSource, which fills the pixels on demand and
 * keeps the source; in-place writes go through takeOwnership, which loads first and then drops it.
 * setImage replaces pixels and source outright. The rest builds whole-texture sprites, looks up
 * material textures by property name and makes a quad mesh.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/render_messages.h"

namespace eng {

Texture::Texture(const TextureDesc& desc)
    : name_(desc.name), filter_(desc.filter), wrap_(desc.wrap), readable_(desc.readable) {
  image_ = Image::filled(std::max(0, desc.width), std::max(0, desc.height), Color32{});
  width_ = image_.width;
  height_ = image_.height;
  markRows(0, height_);
}

std::shared_ptr<Texture> Texture::fromImage(Image image, std::string name, FilterMode filter) {
  auto t = std::make_shared<Texture>(TextureDesc{.filter = filter, .name = std::move(name)});
  t->setImage(std::move(image));
  return t;
}

std::shared_ptr<Texture> Texture::fromSource(int width, int height, PixelSource source,
                                             std::string name, FilterMode filter) {
  auto t = std::make_shared<Texture>(TextureDesc{.filter = filter, .name = std::move(name)});
  if (width <= 0 || height <= 0 || !source) {
    Log::error(msg::TextureSourceIncomplete, t->name_);
    return t;
  }
  t->width_ = width;
  t->height_ = height;
  t->source_ = std::move(source);
  ++t->sizeVersion_;
  t->markRows(0, height);
  return t;
}

const Image& Texture::image() const {
  loadFromSource();
  return image_;
}

void Texture::loadFromSource() const {
  // An empty image_ beside a set source_ means "not loaded yet"; without a source, image_ is all
  // there is.
  if (!source_ || !image_.empty()) return;
  Image read;
  if (!source_(read) || read.width != width_ || read.height != height_ ||
      read.rgba.size() != read.byteSize()) {
    Log::error(msg::TextureSourceUnreadable, name_);
    source_ = nullptr;  // the blank pixels are the texture's own now: no second attempt
    read = Image::filled(width_, height_, Color32{});
  }
  image_ = std::move(read);
}

void Texture::takeOwnership() {
  // Load before dropping the source: the other way round the load would return early and the
  // picture would be lost.
  loadFromSource();
  source_ = nullptr;
}

void Texture::releasePixels() {
  // width_ and height_ stay, so the size is still known while no pixels are held.
  if (source_) image_ = Image{};
}

Color32 Texture::getPixel(int x, int y) const {
  if (width_ <= 0 || height_ <= 0 || !readable_) return Color32{};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return image().pixel(x, y);
}

void Texture::setPixel(int x, int y, Color32 c) {
  // Writes outside the picture are dropped, whereas getPixel clamps to the nearest edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  takeOwnership();
  image_.setPixel(x, y, c);
  markRows(y, y + 1);
}

std::size_t Texture::byteSize() const {
  return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
}

bool Texture::loadRawData(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size != byteSize()) return false;
  takeOwnership();
  const std::size_t row = static_cast<std::size_t>(image_.width) * 4;
  // One span covers all differences: if rows 1 and 3 of 4 differ, first is 1 and last is 3, so
  // rows 1 to 3 are copied and marked, the equal row 2 included.
  int first = -1, last = -1;
  for (int y = 0; y < image_.height; ++y) {
    const std::size_t off = row * static_cast<std::size_t>(y);
    if (std::memcmp(image_.rgba.data() + off, data + off, row) != 0) {
      if (first < 0) first = y;
      last = y;
    }
  }
  if (first < 0) return true;
  const std::size_t begin = row * static_cast<std::size_t>(first);
  const std::size_t end = row * static_cast<std::size_t>(last + 1);
  std::memcpy(image_.rgba.data() + begin, data + begin, end - begin);
  markRows(first, last + 1);
  return true;
}

std::uint8_t* Texture::paintPixels() {
  takeOwnership();
  return image_.rgba.data();
}

void Texture::setImage(Image image) {
  // Compared before width_ and height_ are overwritten below.
  const bool resized = image.width != width_ || image.height != height_;
  source_ = nullptr;
  image_ = std::move(image);
  width_ = image_.width;
  height_ = image_.height;
  if (resized) ++sizeVersion_;
  markRows(0, height_);
}

void Texture::markRows(int begin, int end) {
  // Clamping may leave nothing, as markRows(-2, 0) does; RowSpan::add ignores such a range.
  dirty_.add(std::max(begin, 0), std::min(end, height_));
}

Sprite Sprite::whole(TexturePtr texture, float pixelsPerUnit, Vec2 pivot) {
  Sprite s;
  // A null texture leaves the rect at zero size, so valid() is false.
  if (texture) {
    s.rectW = static_cast<float>(texture->width());
    s.rectH = static_cast<float>(texture->height());
    s.name = texture->name();
  }
  s.texture = std::move(texture);
  s.pixelsPerUnit = pixelsPerUnit;
  s.pivot = pivot;
  return s;
}

TexturePtr Material::texture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(std::string_view property, TexturePtr texture) {
  textures_[std::string(property)] = std::move(texture);
}

bool Material::hasProperty(std::string_view property) const {
  // A property set to a null texture still counts here, although texture() returns null for it
  // too.
  return textures_.find(property) != textures_.end();
}

std::shared_ptr<Mesh> Mesh::quad(float w, float h) {
  auto m = std::make_shared<Mesh>();
  const float hw = w * 0.5f, hh = h * 0.5f;
  m->vertices = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
  m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Both triangles run counter-clockwise and share the diagonal from vertex 0 to vertex 2.
  m->triangles = {0, 1, 2, 0, 2, 3};
  return m;
}

}  // namespace eng
