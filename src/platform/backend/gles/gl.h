#pragma once
// The one OpenGL ES 3.0 header of the renderer. The same API level is WebGL2 in the browser, so
// the renderer uses nothing beyond core GLES 3.0 and GLSL ES 3.00.

#include <GLES3/gl3.h>
