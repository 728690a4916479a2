#pragma once
// Scene 6, the finished finger: the scene the palette's white flash leads to. It shows the whole
// hand in the chosen skin tone with the design just made on its finger, sparkling, beside the
// designs the other fingers of this hand received; a photo of it can be taken and saved, and the
// back button goes through the loading screen to the hand selection. docs/finger-scene.md
// describes the arrangement.
//
// Two design components share the hand: `Nail_Match` (created first) records the design just
// made for the finger and shows the other visited fingers; `Nail_color_stored` then replays the
// record on the finger itself. The finger scene's own `Nail_color_stored` has already handled the
// finger's first visit in the hand, so here the record is always shown.

#include <vector>

#include "platform/engine.h"
#include "scenes/hand_layout.h"

namespace content::visit {

// The hand's pose in this scene: the fingers and the back of the hand, larger than on the
// overview, below the title.
inline constexpr float kHandScale = 0.85f;
inline constexpr eng::Vec3 kHandPosition{0.35f, -5.7f, 0};

// One finger's four display lists, in palette order: entry k shows item k on that finger's nail.
struct DesignLists {
  std::vector<eng::GameObject*> colours, glitters, patterns, jewels;
};

// Hidden pictures of every design item laid on `finger`'s nail of `hand` (nails_hand/ art);
// `sparkling` gives the colour entries a sparkle that plays when they are shown.
DesignLists addDesignLists(eng::Engine& engine, eng::GameObject& hand, const FingerLayout& finger,
                           const char* owner, bool sparkling);

}  // namespace content::visit
