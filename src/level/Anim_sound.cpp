/*
 * Plays the tap sound when its bound operation is called.
 */
#include "level/Anim_sound.h"

#include "shell/sounds.h"

Anim_sound::Anim_sound() {
  bindOperation("Ani_sound", [this] { Ani_sound(); });
}

void Anim_sound::Ani_sound() {
  playSound(Sound::Tap);
}
