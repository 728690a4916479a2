/*
 * Keeps the browser backend's log texts in one list macro, which the table macro at the end turns
 * into the msg:: names that the logging calls take. Callers name a message and supply its values,
 * so the wording is changed here alone.
 */
#pragma once
// Every line the browser backend writes to the log.

#include "platform/core/log_message.h"

// Each {} is a slot, filled from left to right, and a call must give exactly as many values as the
// text has slots: AlbumLostPhotos with 3 reads "The album lost 3 photos the browser no longer
// keeps". Adding or removing a slot means changing the callers too. Every line but the last needs
// its closing backslash.
#define SALON_WEB_MESSAGES(X)                                                              \
  X(NoWebGl2Context, "This browser gives no WebGL2 context to {}; the game cannot draw")   \
  X(WebGlContextLost,                                                                      \
    "The browser took the WebGL context away; drawing waits for it to come back")          \
  X(WebGlContextRestored, "The WebGL context is back; every texture is uploaded again")    \
  X(AlbumListDamaged, "Some lines of the album's list were damaged and left out")          \
  X(BrowserKeepsNoAlbum, "This browser keeps no album; the photos stay in the downloads")  \
  X(SavedNamesForThisVisit, "Saved picture names are kept for this visit only: {}")        \
  X(AlbumListForThisVisit, "The album's list is kept for this visit only: {}")             \
  X(AlbumFullLetGo, "The album was full: {} was let go to make room")                      \
  X(AlbumCouldNotKeep, "The album could not keep {}: {}")                                  \
  X(AlbumLostPhotos, "The album lost {} photos the browser no longer keeps")               \
  X(BrowserDoesNotVibrate, "This browser does not vibrate; vibration does nothing here")   \
  X(BrowserPermissionNeedsNoRequest, "Permission {} needs no request in the browser")      \
  X(DrawingAtFallbackRatio,                                                                \
    "Drawing at {} pixels per CSS pixel: the frame rate did not hold at the screen's own " \
    "density (median frame {} ms)")                                                        \
  X(PictureNeededBeforeDecoded,                                                            \
    "Picture \"{}\" was needed before its SVG was decoded; it shows magenta")              \
  X(PictureCannotBeDrawn, "Picture \"{}\" cannot be drawn: {}; it shows magenta")

namespace eng::msg {
// The names share eng::msg with the core messages, so a new one should differ from those as well.
SALON_LOG_TABLE(kWebMessages, SALON_WEB_MESSAGES)
}  // namespace eng::msg
