#pragma once
// Every line the finger scene's stages, tools and their completion effects write to the log.

#include "platform/core/log_message.h"

#define SALON_LEVEL_MESSAGES(X)                                                                    \
  X(ReferencesNotAssigned, "References not assigned: {}")                                          \
  X(NoColliderToSwitch, "Object has no 2D collider to switch")                                     \
  X(StateControlOffShort,                                                                          \
    "State_Control: off holds {} entries, needs 4; the missing ones count as false")               \
  X(StickerSetTwoTooSmall,                                                                         \
    "Glitter_working: sticker set 2 has one sticker but Objects3 asks for three; "                 \
    "the stage cannot complete")                                                                   \
  X(StickerSetMissing, "Glitter_working: sticker set {} does not exist; no sticker can be placed") \
  X(TerynaamNoCanvas, "terynaam: no paint canvas on this object to listen to")                     \
  X(ToolIconWithoutTool, "Tool icon has no tool to slide in")                                      \
  X(NoHandToZoom, "Hand_working: no hand to zoom; opening the finger at once")                     \
  X(BrushEntersNail, "Collion_in")                                                                 \
  X(BrushLeavesNail, "Collion_out")                                                                \
  X(PolishDoneWithoutBrush,                                                                        \
    "Polish canvas completed without a polish brush; the stage moves on at once")                  \
  X(DesignCanvasWithoutParent, "Design canvas has no parent; its siblings are left as they are")   \
  X(BottleButtonsMissing, "bootle_parent lacks buttons for {} of {} canvases; they are skipped")   \
  X(DesignDoneWithoutBrush, "Design canvas completed without a design brush to send home")         \
  X(CompletionEffectsNoCanvas, "completion_effects: no paint canvas on this object")

namespace msg {
SALON_LOG_TABLE(kLevelMessages, SALON_LEVEL_MESSAGES)
}  // namespace msg
