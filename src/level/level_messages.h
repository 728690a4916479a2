/*
 * Holds the log texts as one X-macro list, so that a message's name and its wording are kept
 * together and the table is generated from them.
 */
#pragma once
// Every line the finger scene's stages and tools write to the log.

#include "platform/core/log_message.h"

// Each X pairs a name, used as msg::Name, with its text. The {} take the call's arguments in
// order, so both must change together: an `off` of size 2 logs "off holds 2 entries, needs 4".
// That 4 is plain text and has to follow kHandOvers in State_Control.cpp.
#define SALON_LEVEL_MESSAGES(X)                                                                    \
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
  X(BrushLeavesNail, "Collion_out")

namespace msg {
SALON_LOG_TABLE(kLevelMessages, SALON_LEVEL_MESSAGES)
}  // namespace msg
