#pragma once
// A linked GLSL ES 3.00 program built from a vertex and a fragment source. A source that does
// not compile or link is logged with the driver's message and leaves the program invalid.

#include "platform/backend/gles/gl.h"

namespace eng::gles {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return program_ != 0; }
  GLuint id() const { return program_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace eng::gles
