/*
 * Lists the capture log lines once, as pairs of identifier and text, and expands them into a table
 * inside namespace msg, where the capture code picks them by identifier.
 */
#pragma once
// Every line the photo capture, the share panel and the album write to the log.

#include "platform/core/log_message.h"

// Each {} is filled from the arguments of the log call in order: PhotoNotSaved takes the file
// name, then the reason. A new entry needs the trailing backslash unless it is last, and a line
// comment between entries would swallow the ones after it.
#define SALON_CAPTURE_MESSAGES(X)                                                     \
  X(AlbumPopupNotAssigned, "The album popup is not fully assigned; it will not open") \
  X(PhotoNotShared, "The photo could not be shared")                                  \
  X(PhotoCounterNegative, "\"LastImage\" was {}; photos count from 0")                \
  X(PhotoNotSaved, "The photo was not saved as {}: {}")                               \
  X(PhotoCaptureNotAssigned, "Photo capture not assigned: {}")                        \
  X(NoPhotoTaken, "No photo was taken; the share panel stays closed")                 \
  X(CaptureWithoutCamera, "The photo capture has no camera on its object")            \
  X(SaveImageEntered, "enter in saveimage")                                           \
  X(PermissionAllowed, "permsiion allow")                                             \
  X(PermissionNotGiven, "no give premmsion")                                          \
  X(SavingToGallery, "enter in saving screenshot to gallery")                         \
  X(NoPhotoToSave, "There is no photo to save")                                       \
  X(NoticeShown, "mess show")                                                         \
  X(NoSharePanelOnCamera, "No share panel on the main camera")                        \
  X(SharePanelNotAssigned, "The share panel is not assigned")                         \
  X(SharePreviewNotAssigned, "The share panel's photo preview is not assigned")

namespace msg {
// The list is passed by name, so a new line added above needs no change here.
SALON_LOG_TABLE(kCaptureMessages, SALON_CAPTURE_MESSAGES)
}  // namespace msg
