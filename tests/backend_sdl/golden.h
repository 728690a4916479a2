#pragma once
// Golden pictures: a rendered frame is compared with tests/backend_sdl/golden/<name>.png. A
// channel may differ by a few steps anywhere (rasteriser rounding), and a few pixels may differ
// more (antialiased edges). SALON_UPDATE_GOLDENS=1 writes the frame as the new golden instead;
// on a mismatch the frame is saved beside the temporary folder's other files for a look.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/image.h"

namespace salon_test {

::testing::AssertionResult matchesGolden(const eng::Image& image, const std::string& name);

// True when the pixel is within `tolerance` of `expected` in every channel.
::testing::AssertionResult pixelNear(const eng::Image& image, int x, int y, eng::Color32 expected,
                                     int tolerance = 3);

}  // namespace salon_test
