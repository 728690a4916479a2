#pragma once
// One off-screen window for a whole test binary: opening one costs a fifth of a second. It is
// opened at the first call, with that call's size, and closed when the tests end (before the
// program does).

#include <memory>

#include "platform/backend/sdl/sdl_backend.h"

namespace sdl_test {

// The binary's window; null when no GLES context could be made (logged). Later calls return the
// same window whatever size they ask.
std::shared_ptr<eng::sdl::SdlWindow> sharedWindow(int width, int height);

}  // namespace sdl_test
