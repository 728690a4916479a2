#include "level/Anim_sound.h"

#include "level/Salon_Sound.h"

Anim_sound::Anim_sound() {
  bindOperation("Ani_sound", [this] { Ani_sound(); });
}

void Anim_sound::Ani_sound() {
  Salon_Sound::play(Salon_Sound::Tap);
}
