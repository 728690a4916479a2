#pragma once
// The design items of the palette in list order: the position in each list is the number the
// palette records and the hand overview's display lists are indexed by. The art follows the same
// order ("nails_hand/polish/<k>_<name>", "palette/bottles/polish_<k>_<name>", ...).

#include <array>
#include <string>

namespace content {

inline constexpr std::array<const char*, 8> kPolishColours{"red",  "pink", "coral",  "yellow",
                                                           "mint", "blue", "purple", "navy"};
inline constexpr std::array<const char*, 8> kGlitterColours{"gold",  "silver", "rose",  "aqua",
                                                            "lilac", "lime",   "peach", "ruby"};
inline constexpr std::array<const char*, 4> kPatterns{"french", "stripes", "polka", "hearts"};
inline constexpr std::array<const char*, 4> kJewels{"diamond", "heart_gem", "pearls", "star_gem"};

// "<k>_<name>", the file name of item k in its folder.
inline std::string itemFile(int k, const char* name) {
  return std::to_string(k) + "_" + name;
}

}  // namespace content
