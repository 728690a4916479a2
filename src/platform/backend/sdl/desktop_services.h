#pragma once
// The services of the desktop game: settings in a text file and photos saved as PNG files into
// album folders, both where `places` says (main picks them: the user's config and pictures
// folders), the recording advertising service (no ad network on the desktop) and the SDL device.

#include "platform/services/service_places.h"
#include "platform/services/services.h"

namespace eng::sdl {

ServiceSet makeDesktopServices(const ServicePlaces& places);

}  // namespace eng::sdl
