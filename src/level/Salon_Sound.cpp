/*
 * Forwards sound numbers to the current sound controller; without one, both calls do nothing.
 */
#include "level/Salon_Sound.h"

#include "shell/sound_controller.h"

void Salon_Sound::play(int number) {
  if (sound_controller::instance != nullptr) sound_controller::instance->playsound(number);
}

void Salon_Sound::stop(int number) {
  if (sound_controller::instance != nullptr) sound_controller::instance->stopsound(number);
}
