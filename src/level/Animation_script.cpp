/*
 * Switches the intro's animator off after a fixed wait, and plays a tap sound on request.
 */
#include "level/Animation_script.h"

#include "shell/sounds.h"

namespace {
constexpr float kIntroSeconds = 4.35f;
}  // namespace

Animation_script::Animation_script() {
  bindOperation("sound_ani", [this] { sound_ani(); });
}

void Animation_script::onStart() {
  startRoutine(kIntroSeconds, [this] {
    // Main_Ani is looked at when the wait ends, not when it starts.
    if (Main_Ani != nullptr) Main_Ani->setEnabled(false);
  });
}

void Animation_script::sound_ani() {
  playSound(Sound::Tap);
}
