/*
 * Gathers quads and meshes into one vertex and one index list and hands them to OpenGL ES in a
 * single indexed draw. A pass sets its mapping first, then the texture, then adds geometry.
 * Changing the mapping, the texture or its edge smoothing draws what is pending, as does running
 * out of 16-bit indices. The caller must flush after the last shape, since nothing else draws the
 * remainder.
 */
#include "platform/backend/gles/draw_batch.h"

#include <cmath>
#include <cstddef>

#include "platform/backend/gles/gles_messages.h"
#include "platform/backend/gles/texture_cache.h"
#include "platform/core/log.h"

namespace eng::gles {

namespace {

const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uScaleOffset;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition * uScaleOffset.xy + uScaleOffset.zw, 0.0, 1.0);
}
)";

// Texel centres lie at half pixels, hence the 0.5 taken off: in a texture 4 wide, u = 0.5 gives
// 1.5, an equal blend of texels 1 and 2. Clamping repeats the border texels, and dividing by the
// blended alpha returns to straight colour before the tint is applied.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform bool uSmoothEdges;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
vec4 premultiplied(ivec2 at, ivec2 last) {
  vec4 c = texelFetch(uTexture, clamp(at, ivec2(0), last), 0);
  return vec4(c.rgb * c.a, c.a);
}
// The four pixels around the point blended with their alpha as weight, so a transparent
// neighbour softens the edge without lending it its colour.
vec4 smoothEdges() {
  ivec2 size = textureSize(uTexture, 0);
  ivec2 last = size - ivec2(1);
  highp vec2 p = vUv * vec2(size) - 0.5;
  ivec2 i = ivec2(floor(p));
  vec2 f = fract(p);
  vec4 bottom = mix(premultiplied(i, last), premultiplied(i + ivec2(1, 0), last), f.x);
  vec4 top = mix(premultiplied(i + ivec2(0, 1), last), premultiplied(i + ivec2(1, 1), last), f.x);
  vec4 m = mix(bottom, top, f.y);
  return m.a > 0.0 ? vec4(m.rgb / m.a, m.a) : vec4(0.0);
}
void main() {
  outColor = (uSmoothEdges ? smoothEdges() : texture(uTexture, vUv)) * vColor;
}
)";

// Indices are 16-bit: a batch holds at most this many vertices before it is drawn.
constexpr std::size_t kMaxVertices = 65536;

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128.
std::uint8_t channel(float v) {
  return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}

}  // namespace

Rgba8 toRgba8(const Color& c) {
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

DrawBatch::DrawBatch(DriverClock& clock) : clock_(clock), program_(kVertexShader, kFragmentShader) {
  if (!program_.valid()) return;
  scaleOffsetLoc_ = program_.uniform("uScaleOffset");
  smoothEdgesLoc_ = program_.uniform("uSmoothEdges");
  glUseProgram(program_.id());
  glUniform1i(program_.uniform("uTexture"), 0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array object remembers this index buffer, so flush() gets it back by binding the
  // object alone. Unbinding it while the object is bound would lose it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
}

DrawBatch::~DrawBatch() {
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void DrawBatch::begin(Vec2 scale, Vec2 offset) {
  // Pending vertices belong to the previous pass and must be drawn before its scale and offset are
  // overwritten.
  flush();
  glUseProgram(program_.id());
  glUniform4f(scaleOffsetLoc_, scale.x, scale.y, offset.x, offset.y);
}

void DrawBatch::setTexture(GLuint texture) {
  const bool smooth = drawsSmoothEdges(texture);
  // Smoothing is compared too, because the same texture may need a new draw when its edge mode has
  // changed.
  if (texture == texture_ && smooth == smoothEdges_) return;
  flush();
  texture_ = texture;
  smoothEdges_ = smooth;
}

void DrawBatch::reserve(std::size_t vertexCount) {
  // Must run before the caller takes its base index, as a flush empties the list and moves that
  // base to 0.
  if (vertices_.size() + vertexCount > kMaxVertices) flush();
}

void DrawBatch::quad(const Vertex corners[4]) {
  reserve(4);
  const auto base = static_cast<std::uint16_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  // Two triangles share the diagonal from corner 0 to corner 2; with 8 vertices already held the
  // indices are 8, 9, 10 and 8, 10, 11.
  const std::uint16_t idx[6] = {
      base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
      base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)};
  indices_.insert(indices_.end(), idx, idx + 6);
}

void DrawBatch::triangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  // A mesh is never split, so one that exceeds a whole batch is logged and dropped.
  if (vertices.size() > kMaxVertices) {
    Log::error(msg::MeshTooManyVertices);
    return;
  }
  reserve(vertices.size());
  const std::size_t base = vertices_.size();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices)
    indices_.push_back(static_cast<std::uint16_t>(base + static_cast<std::size_t>(i)));
}

void DrawBatch::flush() {
  // Vertices without indices draw nothing, and without a valid program nothing can be drawn; both
  // lists are still emptied so they cannot grow.
  if (indices_.empty() || !program_.valid()) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  glUseProgram(program_.id());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glUniform1i(smoothEdgesLoc_, smoothEdges_ ? 1 : 0);
  glBindVertexArray(vao_);
  // Unlike the index buffer, the array buffer binding is not part of the vertex array object, so
  // the upload needs it bound here.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  clock_.time([&] {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
  });
  glBindVertexArray(0);
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(indices_.size() / 3);
  vertices_.clear();
  indices_.clear();
}

}  // namespace eng::gles
