#pragma once
// Counting transparent pixels, and the coverage percentage the canvas publishes.

#include <cstddef>
#include <cstdint>

namespace canvas::kernels {

// Pixels whose alpha byte (bytes 3, 7, 11, ...) is 0, over the byteLength / 4 whole pixels.
std::int64_t countTransparent(const std::uint8_t* pixels, std::size_t byteLength);

// The percentage of a buffer of byteLength bytes holding `transparent` transparent pixels:
// s = transparent - opaque, then s / byteLength * 100 * 4 in single precision, in that order,
// so it runs from -100 (none transparent) to +100 (all). An empty buffer gives NaN (0 / 0).
float coveragePercent(std::int64_t transparent, std::size_t byteLength);

}  // namespace canvas::kernels
