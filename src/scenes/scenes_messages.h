/*
 * Keeps the log texts in one macro list, from which a single table is generated in namespace msg,
 * so code logs by identifier, as synthesizeSound() does with msg::NoSynthesisedSound.
 */
#pragma once
// Every line the scene content (pictures, sounds, photo framing, nail shapes) writes to the log.

#include "platform/core/log_message.h"

// The arguments at the call fill the {} in order, so a text and its callers must change together:
// MissingPicture takes two, NoSynthesisedSound one.
#define SALON_SCENES_MESSAGES(X)                                                              \
  X(MissingPicture, "Missing picture \"{}\" (looked for {})")                                 \
  X(NoSynthesisedSound, "No synthesised sound for number {}")                                 \
  X(FingerPhotoWithoutSubject,                                                                \
    "The photo has no finger or hand to frame; it shows the scene as it is")                  \
  X(HandPhotoWithoutHand, "The hand photo has no hand to frame; it shows the scene as it is") \
  X(NailLayerWithoutPicture, "Nail layer has no picture for the nail in play")                \
  X(LandscapeViewBySize,                                                                      \
    "Turned to landscape: the view follows the window's height, not the stored CameraSize")

namespace msg {
SALON_LOG_TABLE(kScenesMessages, SALON_SCENES_MESSAGES)
}  // namespace msg
