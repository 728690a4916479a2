#pragma once
// Every line the audio device code writes to the log.

#include "platform/core/log_message.h"

#define SALON_OPENAL_MESSAGES(X)                                                \
  X(NoAudioDevice, "No audio device; the game runs silent")                     \
  X(NoAudioContext, "Audio device has no usable context; the game runs silent") \
  X(ClipHasNoPcm, "Audio clip has no playable PCM data; not played")            \
  X(ClipNotLoaded, "Audio clip could not be loaded into the audio device")

namespace eng::msg {
SALON_LOG_TABLE(kOpenAlMessages, SALON_OPENAL_MESSAGES)
}  // namespace eng::msg
