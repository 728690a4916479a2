/*
 * Holds the engine's log messages in one macro list, from which SALON_LOG_TABLE makes the msg::
 * entries passed to Log::error.
 */
#pragma once
// Every line the engine (scenes, frames, cameras) writes to the log.

#include "platform/core/log_message.h"

// The {} takes a value from the call, so SceneNotInBuild must be logged with its scene number.
#define SALON_ENGINE_MESSAGES(X)                                               \
  X(PlayAspectRangeUnusable,                                                   \
    "Play area aspect range is not usable; the whole screen is the play area") \
  X(SceneNotInBuild, "Scene {} is not in the build; request ignored")          \
  X(CameraRenderEmptySize, "Camera render with an empty size")                 \
  X(StartSceneDuringStep, "startScene called during step(); refused")          \
  X(StepDuringStep, "step called during step(); refused")

namespace eng::msg {
SALON_LOG_TABLE(kEngineMessages, SALON_ENGINE_MESSAGES)
}  // namespace eng::msg
