/*
 * Keeps the log messages as one list of name and text pairs, which is handed to SALON_LOG_TABLE
 * together with a table name. Callers name an entry as in msg::FrontItemShown and pass the values
 * for its placeholders in braces, followed by the name of the object concerned.
 */
#pragma once
// Every line the menus, loading screens, camera fitting and sound player write to the log.

#include "platform/core/log_message.h"

// The list is a macro that applies X to each pair, so whoever passes X decides what an entry
// becomes. A new entry needs a name not yet in the list and a backslash at the end of the line
// before it, since the macro ends at the first line without one. The number of {} marks should
// match the values passed: FrontItemShown has one, and Swipe_Script passes the front item's
// number.
#define SALON_SHELL_MESSAGES(X)                                                                \
  X(FittingHasNoCamera, "Camera fitting has no camera")                                        \
  X(UnusableStoredSize, "Stored CameraSize is not a usable camera size; fitting again")        \
  X(GettingPlayerPref, "Getting Player Pref")                                                  \
  X(StoredSizeMisfits, "Stored CameraSize does not fit this screen; fitted for this run")      \
  X(FittingNeedsScreenSize, "Camera fitting needs a screen with a size")                       \
  X(SettingPlayerPref, "Setting Player Pref")                                                  \
  X(FittingFoundNoSize, "Camera fitting found no size; the camera keeps its size")             \
  X(FittingWidth, "{}")                                                                        \
  X(NoInternetConnection, "No internet connection")                                            \
  X(LoadingWithoutProgressBar, "Loading screen has no progress bar")                           \
  X(ShowInterstitialAds, "show interstitial ads")                                              \
  X(LoadingTargetNotAScene, "Loading screen target {} is not a scene; going to the main menu") \
  X(FrontItemShown, "Obj{} ")                                                                  \
  X(PixelCameraWithoutCamera, "Pixel-per-unit camera has no camera on its object")             \
  X(PixelCameraNeedsPixelsToUnits, "Pixel-per-unit camera needs pixelsToUnits above 0")        \
  X(FirstScreenWithoutProgressBar, "First screen has no progress bar")                         \
  X(SettingsRowsNotAssigned, "Settings rows not assigned: {}")                                 \
  X(NoSoundInTable, "No sound {} in the sound table")                                          \
  X(ReferencesNotAssigned, "References not assigned: {}")                                      \
  X(NoColliderToSwitch, "Object has no 2D collider to switch")

namespace msg {
SALON_LOG_TABLE(kShellMessages, SALON_SHELL_MESSAGES)
}  // namespace msg
