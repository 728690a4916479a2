#pragma once
// The game's scene numbers, as the tests that move between scenes name them.

inline constexpr int kFirstScreen = 0;
inline constexpr int kLoading = 1;
inline constexpr int kMainMenu = 2;
inline constexpr int kHandSelection = 3;
inline constexpr int kHandOverview = 4;
inline constexpr int kFingerScene = 5;
inline constexpr int kFingerVisit = 6;
