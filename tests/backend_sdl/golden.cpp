/*
 * Judges rendered pictures and explains a failure in the returned AssertionResult. matchesGolden
 * compares a whole picture with a stored PNG found by name, or writes that PNG when
 * SALON_UPDATE_GOLDENS asks for it; pixelNear checks a single pixel against a colour. A golden
 * match allows small channel steps everywhere and larger ones in a small share of pixels, and a
 * frame that exceeds this share is saved to the temporary folder for a look.
 */
#include "backend_sdl/golden.h"

#include <cstdlib>
#include <filesystem>

#include "platform/render/png_codec.h"

namespace salon_test {

namespace {
constexpr int kChannelTolerance = 4;
// In a picture of 100 x 100, up to 50 pixels may be off.
constexpr double kMaxOffPixels = 0.005;  // share of pixels allowed beyond the tolerance

std::filesystem::path goldenDir() {
  // __FILE__ is fixed at compile time, so the source tree must still be in reach when the tests
  // run.
  return std::filesystem::path(__FILE__).parent_path() / "golden";
}
}  // namespace

::testing::AssertionResult matchesGolden(const eng::Image& image, const std::string& name) {
  const auto file = goldenDir() / (name + ".png");
  const char* update = std::getenv("SALON_UPDATE_GOLDENS");
  // Looks at the first character only. In this mode nothing is compared.
  if (update && *update == '1') {
    eng::writePngFile(image, file);
    return ::testing::AssertionSuccess() << "golden written";
  }
  eng::Image golden;
  if (!eng::readPngFile(file, golden)) {
    return ::testing::AssertionFailure() << "no golden " << file << " (SALON_UPDATE_GOLDENS=1)";
  }
  // Must come before the loop, which indexes the golden by the size of the image.
  if (golden.width != image.width || golden.height != image.height) {
    return ::testing::AssertionFailure()
           << "size " << image.width << "x" << image.height << " but the golden is " << golden.width
           << "x" << golden.height;
  }
  std::size_t off = 0;
  int worst = 0;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    int d = 0;
    // The bytes widen to int before the subtraction, so 3 - 10 gives 7, not a wrapped value. A
    // pixel counts by its worst channel: steps of 2, 5, 0 and 0 make it off once.
    for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(image.rgba[i + c] - golden.rgba[i + c]));
    worst = std::max(worst, d);
    if (d > kChannelTolerance) ++off;
  }
  const double share = static_cast<double>(off) / static_cast<double>(image.rgba.size() / 4);
  if (share <= kMaxOffPixels) return ::testing::AssertionSuccess();
  const auto actual = std::filesystem::temp_directory_path() / ("salon_golden_" + name + ".png");
  eng::writePngFile(image, actual);
  return ::testing::AssertionFailure()
         << off << " pixels differ from " << file << " (worst channel step " << worst
         << "); frame saved to " << actual;
}

::testing::AssertionResult pixelNear(const eng::Image& image, int x, int y, eng::Color32 expected,
                                     int tolerance) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the picture";
  }
  const eng::Color32 p = image.pixel(x, y);
  const int d = std::max({std::abs(p.r - expected.r), std::abs(p.g - expected.g),
                          std::abs(p.b - expected.b), std::abs(p.a - expected.a)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << int(p.r) << "," << int(p.g) << "," << int(p.b)
         << "," << int(p.a) << " not " << int(expected.r) << "," << int(expected.g) << ","
         << int(expected.b) << "," << int(expected.a);
}

}  // namespace salon_test
