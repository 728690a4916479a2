#pragma once
// The look of the hand the player chose on the carousel (its skin tone). The hand selection
// records it when the front hand is touched; the hand overview and the finger scene draw the
// chosen hand and finger with it. It lives for the whole run, like the level's statics.

#include <string>

#include "platform/engine.h"

namespace content {

enum class SkinTone { Light = 0, Medium = 1, Dark = 2 };

// Where the close-up finger and thumb pictures are held: the nail centre, 2.25 units below the
// top of pictures 16.5 units tall (they reach past the bottom of the tallest view).
inline constexpr eng::Vec2 kCloseUpPivot{0.5f, 1 - 2.25f / 16.5f};

struct HandLook {
  // The hand chosen last; the light hand until the player chooses one.
  static SkinTone chosen;

  // Art names for a tone: "light", "medium" or "dark" in "hands/hand_<tone>",
  // "hands/finger_<tone>" and "select/hand_card_<tone>".
  static const char* toneName(SkinTone tone);
  static std::string handArt(SkinTone tone = chosen);
  static std::string fingerArt(SkinTone tone = chosen);
  // The close-up of finger 1..5: the thumb (5) has its own, broader drawing.
  static std::string closeUpArt(int finger, SkinTone tone = chosen);
  static std::string cardArt(SkinTone tone);
};

// On a hand of the carousel, beside its Select_Scene: a touch that selects the hand (not while
// the game is paused) also records its tone as the chosen look.
class HandLookPick : public eng::Component {
 public:
  SkinTone tone = SkinTone::Light;

 protected:
  void onPointerDown() override;
};

}  // namespace content
