/*
 * Keeps the names and texts of the messages in one macro list, which the log table macro then
 * turns into the message table.
 */
#pragma once
// Every line the desktop window and device write to the log.

#include "platform/core/log_message.h"

// A {} in a text is filled from the values given at the log call. The 540 x 960 in the first text
// repeats the size the window code falls back to, so change both together.
#define SALON_SDL_MESSAGES(X)                                                  \
  X(NoDisplaySize, "No display size known; the window opens at 540 x 960: {}") \
  X(FullScreenNotSwitched, "Full screen cannot be switched: {}")               \
  X(NoVideoDriver, "No video driver: {}")                                      \
  X(WindowNotCreated, "Window cannot be created: {}")                          \
  X(NoGlesContext, "No OpenGL ES 3.0 context: {}")                             \
  X(ContextNotGles3, "The context is not OpenGL ES 3: {}")                     \
  X(NoVsync, "No vsync on this display; frames are paced by the clock")        \
  X(NoVibrationDevice, "No vibration device; vibration does nothing here")     \
  X(DesktopPermissionNeedsNoRequest, "Permission {} needs no request on the desktop")

namespace eng::msg {
SALON_LOG_TABLE(kSdlMessages, SALON_SDL_MESSAGES)
}  // namespace eng::msg
