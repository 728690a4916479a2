/*
 * Advances the finger scene through its stages by polling the static `States` each frame.
 * onFrame() writes the odd stages 1, 3, 5 and 7 itself; the even ones 2, 4 and 6 have to be set
 * from outside, as the signal that a tool has finished. Each hand-over is guarded by its own entry
 * in `off`, so it runs once per component.
 */
#include "level/State_Control.h"

#include <string>

#include "level/level_messages.h"
#include "shell/LoadingScreen.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_refs.h"
#include "shell/sounds.h"

State_Control* State_Control::instance = nullptr;
int State_Control::States = State_Control::Startup;

namespace {

// The statics outlive the component, so their start values are restored separately from its own
// life cycle.
const eng::StaticReset resetStatics([] {
  State_Control::instance = nullptr;
  State_Control::States = State_Control::Startup;
});

// onFrame() indexes `off` up to 3, so this must grow with any added hand-over.
constexpr std::size_t kHandOvers = 4;
constexpr float kFadeInSeconds = 0.1f;
constexpr float kLeaveDelaySeconds = 0.2f;
constexpr int kHandSelectionScene = scene_numbers::kHandSelection;

void fadeIn(eng::GameObject* tool) {
  if (tool != nullptr) tool->engine().tweens().fade(*tool, 1, kFadeInSeconds);
}

}  // namespace

State_Control::State_Control() {
  bindOperation("scene_loading", [this] { scene_loading(); });
}

void State_Control::onCreate() {
  States = Startup;
  instance = this;
}

void State_Control::onDestroy() {
  // A newer instance may already have registered itself; clearing without the test would drop it.
  if (instance == this) instance = nullptr;
}

void State_Control::onStart() {
  States = Startup;
  scene_refs::show(Camera_btn, false);
  scene_refs::show(Scene_out, false);
  if (off.size() < kHandOvers) {
    eng::Log::error(msg::StateControlOffShort, {off.size()}, gameObject().name());
    // Entries already present are kept: {true} becomes {true, false, false, false}, and its first
    // hand-over stays blocked.
    off.resize(kHandOvers, false);
  }
  scene_refs::reportMissing(*this, {{Nail_cutter, "Nail_cutter"},
                                    {Paint_brush, "Paint_brush"},
                                    {Glitter_brush, "Glitter_brush"},
                                    {Particle1, "Particle1"},
                                    {Particle2, "Particle2"},
                                    {Particle3, "Particle3"},
                                    {Camera_btn, "Camera_btn"},
                                    {Scene_out, "Scene_out"}});
}

void State_Control::onFrame() {
  // Copied before the pause check and the hand-overs, so it trails by a frame: when Startup turns
  // into Clipping it still shows 0.
  show_states = States;
  if (game_state::Gameplay_Pause) return;
  // Each hand-over leaves an odd stage that no later check tests: at most one per frame.
  if (States == Startup && !off[0]) {
    States = Clipping;
    off[0] = true;
  }
  if (States == Clipped && !off[1]) {
    scene_refs::showEffect(Particle2, true);
    fadeIn(Paint_brush);
    // The clipper stops taking touches in the same step that frees the brush, so the two cannot
    // compete for a press.
    scene_refs::enableCollider(Nail_cutter, false);
    scene_refs::enableCollider(Paint_brush, true);
    States = Painting;
    off[1] = true;
  }
  if (States == Painted && !off[2]) {
    scene_refs::showEffect(Particle3, true);
    scene_refs::enableCollider(Glitter_brush, true);
    fadeIn(Glitter_brush);
    States = Glittering;
    off[2] = true;
  }
  if (States == Glittered && !off[3]) {
    scene_refs::show(Camera_btn, true);
    scene_refs::show(Scene_out, true);
    States = Finished;
    off[3] = true;
  }
}

void State_Control::scene_loading() {
  playSound(Sound::Button);
  startRoutine(kLeaveDelaySeconds,
               [this] { LoadingScreen::loadThrough(engine(), kHandSelectionScene); });
}
