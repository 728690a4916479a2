/*
 * Opens the scene for play once its intro is over: after 3.02 s the nail cutter's collider is
 * enabled and the Particle1 effect shown. The intro sound runs on its own timer, 0.2 s after the
 * start.
 */
#include "level/Big_Animation_Control.h"

#include "level/State_Control.h"
#include "level/level_messages.h"
#include "shell/scene_refs.h"
#include "shell/shell_messages.h"
#include "shell/sounds.h"

namespace {
constexpr float kIntroSeconds = 3.02f;
constexpr float kIntroSoundDelay = 0.2f;
}  // namespace

Big_Animation_Control::Big_Animation_Control() {
  bindOperation("wait_for_ani", [this] { wait_for_ani(); });
  bindOperation("sound_ani2", [this] { sound_ani2(); });
}

void Big_Animation_Control::onStart() {
  // Warns early, at start-up, but both timers still start, so the intro sound does not depend on
  // the cutter.
  if (Nail_cutter == nullptr)
    eng::Log::warning(msg::ReferencesNotAssigned, {"Nail_cutter"}, gameObject().name());
  callLater("wait_for_ani", kIntroSeconds);
  startRoutine(kIntroSoundDelay, [] { playSound(Sound::Intro); });
}

void Big_Animation_Control::wait_for_ani() {
  scene_refs::enableCollider(Nail_cutter, true);
  if (State_Control::instance != nullptr)
    scene_refs::showEffect(State_Control::instance->Particle1, true);
}

void Big_Animation_Control::sound_ani2() {
  playSound(Sound::Tap);
}
