/*
 * Gives a scene a sound player whose sources all hold one long silent clip, and reads play counts
 * back by sound number. Everything goes through the static sound_controller instance, so a query
 * answers for whichever scene is current.
 */
#include "support/sound_bank.h"

#include <memory>

#include "shell/sound_controller.h"

namespace {

eng::AudioSource* source(int number) {
  if (sound_controller::instance == nullptr) return nullptr;
  const auto& sounds = sound_controller::instance->sounds;
  // A sound number is the index into the list; one outside it gives null.
  if (number < 0 || number >= static_cast<int>(sounds.size())) return nullptr;
  return sounds[static_cast<std::size_t>(number)].get();
}

std::shared_ptr<eng::AudioClip> minuteOfSilence() {
  auto clip = std::make_shared<eng::AudioClip>();
  clip->sampleRate = 100;
  // 100 samples a second for 60 seconds: 6000 zeros, so the low rate keeps the clip small.
  clip->samples.assign(100 * 60, 0);
  return clip;
}

}  // namespace

void SoundBank::build(eng::Engine& engine) {
  engine.services().settings->setString("sound_on", "on");
  const auto clip = minuteOfSilence();
  eng::GameObject& player = engine.createObject("Sound");
  auto& controller = player.addComponent<sound_controller>();
  for (int i = 0; i < kSounds; ++i) {
    auto& s = player.addComponent<eng::AudioSource>();
    s.clip = clip;
    controller.sounds.emplace_back(&s);
  }
}

void SoundBank::lengthenClips() {
  if (sound_controller::instance == nullptr) return;
  const auto clip = minuteOfSilence();
  for (const auto& source : sound_controller::instance->sounds)
    if (eng::AudioSource* s = source.get()) s->clip = clip;
}

int SoundBank::plays(int number) {
  const eng::AudioSource* s = source(number);
  // A missing source also counts as 0, so a zero alone does not prove that the source exists.
  return s != nullptr ? s->playCount() : 0;
}

bool SoundBank::playing(int number) {
  const eng::AudioSource* s = source(number);
  return s != nullptr && s->isPlaying();
}
