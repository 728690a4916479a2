#pragma once
// The game's scenes by number, in the order a player meets them: the numbers the scenes are
// registered under and every scene change names.

namespace scene_numbers {

inline constexpr int kFirstScreen = 0;
inline constexpr int kLoading = 1;
inline constexpr int kMainMenu = 2;
inline constexpr int kHandSelection = 3;
inline constexpr int kHandOverview = 4;
inline constexpr int kFingerScene = 5;
inline constexpr int kFingerVisit = 6;  // the finished finger on the whole hand

}  // namespace scene_numbers
