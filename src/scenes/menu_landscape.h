#pragma once
// Where the first screen and the loading screen stand on a phone turned to landscape (canvas
// units from the canvas's centre): the 585 units of height hold the logo or the words, not both
// above each other, so the logo takes the left part and the words and the bar a column to its
// right; the group (-450 .. 440) stays centred in the 1266 units of an 844 x 390 window.

#include "platform/engine.h"

namespace content::menu_landscape {

inline constexpr eng::Vec2 kLogoSize{300, 300};
inline constexpr float kLogoX = -300;  // the logo's centre
inline constexpr float kWordsX = 190;  // the centre of the column of words and the bar

}  // namespace content::menu_landscape
