/*
 * Keeps the chosen skin tone in one static value and turns a tone into the names of the hand
 * pictures. HandLookPick writes the value on a touch, and art functions called without a tone read
 * it at that call, so pictures already made keep their old look.
 */
#include "scenes/hand_look.h"

#include "shell/UiControl.h"

namespace content {

SkinTone HandLook::chosen = SkinTone::Light;

namespace {
const eng::StaticReset resetStatics([] { HandLook::chosen = SkinTone::Light; });
}

const char* HandLook::toneName(SkinTone tone) {
  switch (tone) {
    case SkinTone::Medium:
      return "medium";
    case SkinTone::Dark:
      return "dark";
    case SkinTone::Light:
      break;
  }
  // Light arrives here through its break, so the function has a result for it.
  return "light";
}

std::string HandLook::handArt(SkinTone tone) {
  return std::string("hands/hand_") + toneName(tone);
}

std::string HandLook::fingerArt(SkinTone tone) {
  return std::string("hands/finger_") + toneName(tone);
}

std::string HandLook::closeUpArt(int finger, SkinTone tone) {
  constexpr int kThumb = 5;
  return finger == kThumb ? std::string("hands/thumb_") + toneName(tone) : fingerArt(tone);
}

std::string HandLook::cardArt(SkinTone tone) {
  return std::string("select/hand_card_") + toneName(tone);
}

void HandLookPick::onPointerDown() {
  // The same rule as the selection itself: a touch while paused selects nothing.
  if (UiControl::Gameplay_Pause) return;
  HandLook::chosen = tone;
}

}  // namespace content
