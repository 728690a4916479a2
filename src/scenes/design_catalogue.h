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

// The glitter brush's stickers ("stickers/<name>"): the set that places them (the reference
// variant's), their centre from the nail centre and their collider radius, in the finger
// scene's units (a nail plate 2.6 wide).
struct StickerLayout {
  const char* name;
  int set;
  float x, y;
  float radius;
};
inline constexpr std::array<StickerLayout, 7> kStickers{{
    {"dots", 1, -0.55f, 0.50f, 0.5f},
    {"star_fish", 1, 0.45f, 0.05f, 0.5f},
    {"flower_design", 1, -0.30f, -0.80f, 0.5f},
    {"small_patrn", 2, 0, 0, 1.0f},
    {"Cartoon", 3, 0.00f, 0.55f, 0.54f},
    {"fishes", 3, -0.55f, -0.50f, 0.5f},
    {"fishes2", 3, 0.55f, -0.85f, 0.45f},
}};
inline constexpr float kCloseUpNailWidth = 2.6f;  // the finger scene's nail plate

// "<k>_<name>", the file name of item k in its folder.
inline std::string itemFile(int k, const char* name) {
  return std::to_string(k) + "_" + name;
}

}  // namespace content
