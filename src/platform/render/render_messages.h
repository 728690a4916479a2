/*
 * Pairs each message name with its text in one X-macro list, so both change in one place. The list
 * is handed to SALON_LOG_TABLE inside eng::msg, the namespace through which the picture code names
 * its messages, as in msg::PngNotDecoded.
 */
#pragma once
// Every line the picture code (textures, PNG files) writes to the log.

#include "platform/core/log_message.h"

// Each text with {} is logged with one value, the file path or, for PngNotDecoded, the reason. The
// list is a single logical line, so an entry added at the end needs a backslash on the one before
// it.
#define SALON_RENDER_MESSAGES(X)                                                                \
  X(TextureSourceIncomplete, "Texture from a source needs a size and a source; it stays empty") \
  X(TextureSourceUnreadable,                                                                    \
    "Texture pixels could not be read from their source; it shows transparent pixels")          \
  X(PngNotDecoded, "PNG could not be decoded: {}")                                              \
  X(PngImageMismatch,                                                                           \
    "PNG could not be encoded: the image is empty or its pixels do not match its size")         \
  X(PngImageTooWide, "PNG could not be encoded: the image is too wide")                         \
  X(PngEncoderFailed, "PNG could not be encoded: the encoder failed")                           \
  X(PngFileNotWritten, "PNG file could not be written: {}")                                     \
  X(PngFileNotOpened, "PNG file could not be opened: {}")                                       \
  X(PngFileInvalid, "PNG file is not a valid picture: {}")                                      \
  X(PngFileTooLarge, "PNG file is too large: {}")                                               \
  X(PngFileNotRead, "PNG file could not be read: {}")

namespace eng::msg {
SALON_LOG_TABLE(kRenderMessages, SALON_RENDER_MESSAGES)
}  // namespace eng::msg
