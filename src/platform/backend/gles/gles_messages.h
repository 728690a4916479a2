/*
 * Keeps the renderer's log texts in one macro list of name and text pairs, which is handed to
 * SALON_LOG_TABLE inside eng::msg.
 */
#pragma once
// Every line the OpenGL ES renderer writes to the log.

#include "platform/core/log_message.h"

// A text's {} fields and the values at its logging call change together:
// RenderTargetSizeUnsupported is given width, then height. Each line but the last needs its
// closing backslash, and a // comment inside the list would swallow the entries after it.
#define SALON_GLES_MESSAGES(X)                                                         \
  X(TextureTooLarge, "Texture larger than the GPU allows; drawn white")                \
  X(FontFileUnreadable, "Font file cannot be read; text is not drawn")                 \
  X(FontFileNotTrueType, "Font file is not a usable TrueType font; text is not drawn") \
  X(NoUsableFont, "No usable font; text is not drawn")                                 \
  X(MeshTooManyVertices, "Mesh has more vertices than one draw can take; not drawn")   \
  X(MeshIndicesOutside, "Mesh has triangle indices outside its vertices; not drawn")   \
  X(ShaderNotCompiled, "Shader does not compile: {}")                                  \
  X(ShaderProgramNotLinked, "Shader program does not link: {}")                        \
  X(GlyphTooLarge, "Glyph larger than the text atlas; not drawn")                      \
  X(RenderTargetSizeUnsupported, "Render target size not supported: {} x {}")          \
  X(RenderTargetIncomplete, "Render target is incomplete on this GPU")

namespace eng::msg {
SALON_LOG_TABLE(kGlesMessages, SALON_GLES_MESSAGES)
}  // namespace eng::msg
