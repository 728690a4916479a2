#pragma once
// The services of the desktop game: settings in the user's config folder, photos saved as PNG
// files into the pictures folder (or $SALON_GALLERY_DIR), the recording advertising service (no
// ad network on the desktop) and the SDL device.

#include "platform/services/services.h"

namespace eng::sdl {

ServiceSet makeDesktopServices();

}  // namespace eng::sdl
