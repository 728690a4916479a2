/*
 * Keeps the canvas's log texts in one list, apart from the code that reports them. The list is a
 * macro that applies a given macro X to a pair of name and text per message, and the table at the
 * end is built from it. Canvas code then logs by name, as in msg::RevealDone, and passes the
 * canvas's name() along, with a braced list of values before it when the text has placeholders.
 * Rewording a text therefore leaves the calls alone, while renaming an entry or changing its
 * placeholders means changing the calls too.
 */
#pragma once
// Every line the paint canvas writes to the log.

#include "platform/core/log_message.h"

// Each {} stands for one value, and the calls list their values in the order of the placeholders:
// ClearImageUnreadable has four, filled with the texture's name, targetTexture, the width and the
// height. Adding, dropping or swapping one must be matched at the call. Every line except the last
// ends in a backslash, and a // comment inside the list would swallow the entries after it,
// because lines are joined before comments are removed. Long texts are split into adjacent
// literals that the compiler joins, so the space at a break has to be inside the quotes. The
// finger ids 0 to 19 in TouchWithoutStrokeSlot are plain text, while TouchPaint tests against
// kFingerSlots, so the two must be changed together.
#define SALON_CANVAS_MESSAGES(X)                                                                   \
  X(EventSystemMissing, "EventSystem object is missing from the scene, the UI will have problems") \
  X(MainCameraNotFound,                                                                            \
    "Main camera not found, exactly one active camera must be marked as the main camera")          \
  X(ShaderLacksProperty, "Fatal error: Current shader doesn't have a property: '{}'")              \
  X(AreaSizeNeedsMask,                                                                             \
    "getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, "          \
    "getAreaSize might not work")                                                                  \
  X(PaintLayerMaskNothing,                                                                         \
    "paintLayerMask is set to 'nothing', assign same layer where the drawing canvas is")           \
  X(InvalidOverrideWidth, "Invalid overrideWidth:{}")                                              \
  X(InvalidOverrideHeight, "Invalid overrideHeight:{}")                                            \
  X(ScalerWithOverride,                                                                            \
    "Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to default "    \
    "(1)")                                                                                         \
  X(CustomMeshConnectsStrokes,                                                                     \
    "Custom mesh used, but connectBrushStokes is enabled, it can cause problems on the mesh "      \
    "borders wrapping")                                                                            \
  X(MeshColliderMissing,                                                                           \
    "MeshCollider is missing, the pointer ray cannot reach the canvas object")                     \
  X(MeshMissing, "Mesh is missing, the canvas object will not be visible")                         \
  X(OverrideSizeClamped, "overrideWidth or overrideWidth is invalid - clamping to 4 or 4096")      \
  X(CanvasSizeClamped, "Canvas size {}x{} is invalid - clamping to 1 or 4096")                     \
  X(NoClearImage,                                                                                  \
    "Cannot read the pixels of texture '{}' under '{}', the canvas has no clear image")            \
  X(OverrideIgnoredForTexture,                                                                     \
    "overrideResolution is not used, when canvas texture is assiged to material, we need to "      \
    "use the texture size")                                                                        \
  X(BrushSizeOutOfRange, "brushSize {} is out of range, using {}")                                 \
  X(NoCanvasAssigned, "No TavrinMasking assigned at {}")                                           \
  X(CustomBrushesEmpty, "customBrushes is empty, the custom brush paints nothing")                 \
  X(SelectedBrushMissing,                                                                          \
    "selectedBrush {} is not a brush image of customBrushes, the custom brush paints nothing")     \
  X(CustomBrushUnreadable,                                                                         \
    "Custom brush texture '{}' cannot be read on the CPU, the custom brush paints nothing")        \
  X(HideDone, "part2")                                                                             \
  X(RevealDone, "part1")                                                                           \
  X(ClearImageUnreadable,                                                                          \
    "Cannot read the pixels of texture '{}' under '{}' as a {}x{} clear image")                    \
  X(MaterialLacksTexture, "The material has no texture under '{}' to read")                        \
  X(SetImageWithoutMaterial, "SetCanvasImage: the canvas object has no material")                  \
  X(CopyKeepsCanvasSize,                                                                           \
    "GetCanvasAsTexture: resolutionScaler is not 1, the copy keeps the canvas size {}x{}")         \
  X(ScreenshotNeedsCameraAndMesh,                                                                  \
    "GetScreenshot needs the main camera and a mesh of at least four vertices")                    \
  X(ScreenshotCoversNothing, "GetScreenshot: the canvas quad covers no screen area")               \
  X(TouchWithoutStrokeSlot,                                                                        \
    "Touch with finger id {} has no stroke slot (ids 0 to 19 paint); it is ignored")               \
  X(StrokeJoinWithoutCanvas, "StrokeJoin has no paint canvas beside it")

namespace msg {
// The list is passed by its bare name. A function-like macro without parentheses is not expanded,
// so SALON_LOG_TABLE receives the list itself and can apply it to a macro of its own. The
// namespace is msg at file level, not inside canvas, and the callers' msg:: names rely on that.
SALON_LOG_TABLE(kCanvasMessages, SALON_CANVAS_MESSAGES)
}  // namespace msg
