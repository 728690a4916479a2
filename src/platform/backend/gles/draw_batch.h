#pragma once
// Collects textured, tinted triangles and draws them in as few calls as the texture changes
// allow. Vertices are already in the pass's 2D space (world units for a camera, pixels for the
// UI); the pass's mapping to clip space is a scale and an offset per axis.

#include <cstdint>
#include <vector>

#include "platform/backend/gles/driver_clock.h"
#include "platform/backend/gles/gl.h"
#include "platform/backend/gles/gl_program.h"
#include "platform/core/math.h"

namespace eng::gles {

struct Vertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};
Rgba8 toRgba8(const Color& c);

struct BatchStats {
  int drawCalls = 0;
  int triangles = 0;
};

class DrawBatch {
 public:
  explicit DrawBatch(DriverClock& clock);
  ~DrawBatch();
  DrawBatch(const DrawBatch&) = delete;
  DrawBatch& operator=(const DrawBatch&) = delete;

  bool valid() const { return program_.valid(); }
  // Starts a pass: clip = position × scale + offset.
  void begin(Vec2 scale, Vec2 offset);
  void setTexture(GLuint texture);
  // A quad from four corners in order (bottom-left, bottom-right, top-right, top-left).
  void quad(const Vertex corners[4]);
  // Triangles by index into `vertices` (indices already checked to be in range).
  void triangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices);
  void flush();
  const BatchStats& stats() const { return stats_; }
  DriverClock& clock() { return clock_; }
  void resetStats() { stats_ = {}; }

 private:
  void reserve(std::size_t vertexCount);
  DriverClock& clock_;
  GlProgram program_;
  GLint scaleOffsetLoc_ = -1;
  GLint smoothEdgesLoc_ = -1;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLuint texture_ = 0;
  bool smoothEdges_ = false;  // texture_ is drawn with soft alpha edges
  std::vector<Vertex> vertices_;
  std::vector<std::uint16_t> indices_;
  BatchStats stats_;
};

}  // namespace eng::gles
