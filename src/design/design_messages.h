/*
 * Keeps the log texts of the design components in one macro list, each entry pairing an identifier
 * with its wording. SALON_LOG_TABLE expands the list inside namespace msg, and callers hand the
 * resulting names to eng::Log together with the values for the {} places.
 */
#pragma once
// Every line the nail designs (reference draw, palette, records) write to the log.

#include "platform/core/log_message.h"

// Values fill the {} places in order, so a reworded text must keep the number and order its
// callers pass: ListHasNoEntry with ref_icons and 3 reads ref_icons has no entry 3.
// ListEntryNotSet and ListHasNoEntry share one LogText<2> reference in EntrySwitch::set, so both
// need exactly two places. Each line but the last needs its closing backslash, or the macro ends
// early.
#define SALON_DESIGN_MESSAGES(X)                                                                 \
  X(ListEntryNotSet, "{} entry {} is not set")                                                   \
  X(ListHasNoEntry, "{} has no entry {}")                                                        \
  X(NoReferenceForShape, "no reference design to show the nail shape of")                        \
  X(NoReferenceForIcon, "no reference design to show the icon of")                               \
  X(NoRendererToOrder, "no renderer to order")                                                   \
  X(DesignBrushWithoutDragging, "design brush without Brush_Dragging")                           \
  X(ColourLayerChosen, "{}")                                                                     \
  X(NoReferencePicture, "no reference picture with a sprite renderer")                           \
  X(NoStickerBrushForReference, "no sticker brush to set up for the reference")                  \
  X(NoClipperForReference, "no nail clipper to set up for the reference")                        \
  X(NoParticlesForRecord, "no particles to play for the recorded design")                        \
  X(PolishDoneWithoutBrush,                                                                      \
    "Polish canvas completed without a polish brush; the stage moves on at once")                \
  X(DesignCanvasWithoutParent, "Design canvas has no parent; its siblings are left as they are") \
  X(BottleButtonsMissing, "bootle_parent lacks buttons for {} of {} canvases; they are skipped") \
  X(DesignDoneWithoutBrush, "Design canvas completed without a design brush to send home")       \
  X(CompletionEffectsNoCanvas, "CompletionEffects: no paint canvas on this object")              \
  X(NoReferenceVariant, "no reference variant {}; the draw stays random")

namespace msg {
SALON_LOG_TABLE(kDesignMessages, SALON_DESIGN_MESSAGES)
}  // namespace msg
