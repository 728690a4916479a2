#pragma once
// Textures, sprites, materials and meshes: the CPU side of rendering.
//
// A Texture is RGBA8 without mipmaps (Image layout: row 0 at v = 0). Writing pixels marks the
// changed rows; a backend uploads the rows marked since its last upload (the GPU copy equals the
// CPU pixels of every marked row after an upload) and clears the mark. A painter may change the
// pixels in place and mark the rows itself when they should reach the GPU (paintPixels).
//
// A texture made from a pixel source (an art file) holds no CPU pixels until something needs
// them: the first upload or CPU read asks the source. A GPU backend lets that copy go again once
// it is uploaded, and a later CPU read, or an upload to a new GL context, asks the source again.
// Writing pixels makes them the texture's own: from then on the CPU copy stays.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"
#include "platform/render/row_span.h"

namespace eng {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

struct TextureDesc {
  int width = 0;
  int height = 0;
  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;
  bool readable = true;  // false: the CPU may not read the pixels (like a GPU-only asset)
  std::string name;
};

// Reads a texture's pixels (bottom row first) into `out`; false when they cannot be read.
using PixelSource = std::function<bool(Image& out)>;

class Texture {
 public:
  explicit Texture(const TextureDesc& desc);
  static std::shared_ptr<Texture> fromImage(Image image, std::string name = {},
                                            FilterMode filter = FilterMode::Bilinear);
  // A width × height texture whose pixels `source` gives when they are first needed. A source
  // that fails, or gives another size, is logged and the texture shows transparent pixels.
  static std::shared_ptr<Texture> fromSource(int width, int height, PixelSource source,
                                             std::string name = {},
                                             FilterMode filter = FilterMode::Bilinear);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  FilterMode filter() const { return filter_; }
  void setFilter(FilterMode f) {
    filter_ = f;
    ++settingsVersion_;
  }
  WrapMode wrap() const { return wrap_; }
  void setWrap(WrapMode w) {
    wrap_ = w;
    ++settingsVersion_;
  }
  bool readable() const { return readable_; }
  // Drawn with soft alpha edges: the renderer blends each point-sampled pixel with its
  // neighbours where their alpha differs, so a hard-edged mask shows a one-pixel soft edge.
  // The pixels themselves are unchanged.
  bool smoothEdges() const { return smoothEdges_; }
  void setSmoothEdges(bool on) {
    smoothEdges_ = on;
    ++settingsVersion_;
  }

  // CPU pixels, read from the source first when they are not held. Reading an unreadable texture
  // gives an empty image (callers log).
  const Image& image() const;
  Color32 getPixel(int x, int y) const;  // clamped to the edges
  void setPixel(int x, int y, Color32 c);
  // Raw upload of a whole buffer of width * height * 4 bytes; returns false (and changes nothing)
  // when the size does not match. Only rows that differ from the current pixels are marked.
  bool loadRawData(const std::uint8_t* data, std::size_t size);
  // The pixels (width * height * 4 bytes, the layout of image()) to change in place, for a
  // painter that keeps them as its working buffer: no copy on the way to the GPU. They are the
  // texture's own from then on. Nothing is marked: the painter calls markRows for the rows it
  // changed once they should be uploaded; until then the GPU keeps the rows it has (a full
  // upload, on a resize or a new GL context, sends them as they are). The pointer is valid until
  // the next setImage or size change.
  std::uint8_t* paintPixels();
  // Marks rows [begin, end) (clamped to the picture) as changed since the last upload.
  void markRows(int begin, int end);
  // Replaces the whole picture (size may change).
  void setImage(Image image);

  // Whether the CPU pixels are held now; a texture with a source may hold none.
  bool holdsPixels() const { return !source_ || !image_.empty(); }
  // True while the pixels can be read again from their source (nothing wrote to them).
  bool hasPixelSource() const { return static_cast<bool>(source_); }
  // Lets the CPU copy go when the source can give it again; otherwise does nothing.
  void releasePixels();

  // Upload bookkeeping for backends: the rows changed since the last upload, [begin, end).
  bool hasPendingUpload() const { return !dirty_.empty(); }
  int dirtyRowBegin() const { return dirty_.begin; }
  int dirtyRowEnd() const { return dirty_.end; }
  void markUploaded() { dirty_.clear(); }
  std::uint64_t sizeVersion() const { return sizeVersion_; }
  std::uint64_t settingsVersion() const { return settingsVersion_; }
  // Total bytes handed to the GPU so far (for benchmarks); backends add what they send.
  std::uint64_t uploadedBytes = 0;

 private:
  // Reads the pixels from the source when they are not held (the source is then kept).
  void loadFromSource() const;
  // Makes the pixels the texture's own before they are written.
  void takeOwnership();
  std::size_t byteSize() const;  // of the whole picture, held or not
  mutable Image image_;
  mutable PixelSource source_;
  int width_ = 0, height_ = 0;
  std::string name_;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Clamp;
  bool readable_ = true;
  bool smoothEdges_ = false;
  RowSpan dirty_;
  std::uint64_t sizeVersion_ = 1;
  std::uint64_t settingsVersion_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

// A region of a texture drawn as a sprite. Rect in texture pixels (origin bottom-left); pivot in
// 0..1 of the rect; pixelsPerUnit maps texture pixels to world units.
struct Sprite {
  TexturePtr texture;
  float rectX = 0, rectY = 0, rectW = 0, rectH = 0;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  std::string name;

  static Sprite whole(TexturePtr texture, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
  bool valid() const { return texture != nullptr && rectW > 0 && rectH > 0; }
  Vec2 worldSize() const { return {rectW / pixelsPerUnit, rectH / pixelsPerUnit}; }
};

// A material: named texture properties ("_MainTex") and a colour.
class Material {
 public:
  TexturePtr texture(std::string_view property) const;
  void setTexture(std::string_view property, TexturePtr texture);
  bool hasProperty(std::string_view property) const;
  Color color;

 private:
  std::map<std::string, TexturePtr, std::less<>> textures_;
};
using MaterialPtr = std::shared_ptr<Material>;

struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;  // three vertex indices per triangle, counter-clockwise
  // A w × h quad centred on the origin in the xy plane, uv (0,0) bottom-left to (1,1) top-right.
  static std::shared_ptr<Mesh> quad(float w, float h);
};
using MeshPtr = std::shared_ptr<Mesh>;

// An axis-aligned box in world space.
struct Bounds {
  Vec3 center{}, size{};
  Vec3 min() const { return center - size * 0.5f; }
  Vec3 max() const { return center + size * 0.5f; }
};

}  // namespace eng
