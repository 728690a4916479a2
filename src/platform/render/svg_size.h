#pragma once
// The pixel size an SVG picture declares on its root element (width="860" height="2000"), read
// from the head of the file without parsing the picture.

#include <filesystem>
#include <string_view>

namespace eng {

// The size declared by the <svg> element at the start of `text`; false when there is no <svg>
// element, or its width or height is missing, not a plain number of pixels, or not positive.
bool parseSvgSize(std::string_view text, int& width, int& height);
// The same for a file, reading at most its first few kilobytes; false when it cannot be read.
bool readSvgSize(const std::filesystem::path& file, int& width, int& height);

}  // namespace eng
