/*
 * Brings a tool into play when its icon is touched. Number selects the tool, its icon and the
 * matching hint effect, and slideIn treats the three alike. It does not change the stage in
 * State_Control, only hides an effect there.
 */
#include "level/OverAll_btn.h"

#include "level/State_Control.h"
#include "level/level_messages.h"
#include "shell/scene_refs.h"
#include "shell/sounds.h"

namespace {
constexpr float kWorkingX = -3.58f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kDimmedAlpha = 0.6f;
constexpr float kDimSeconds = 0.1f;
}  // namespace

void OverAll_btn::onFrame() {
  show_number = Number;
}

// Icons react whatever the stage and even while paused: the tool slides in, but it can be picked
// up only once its collider is enabled.
void OverAll_btn::onPointerDown() {
  playSound(Sound::Switch);
  switch (Number) {
    case 1:
      slideIn(Nail_cutter, Nail_icon, &State_Control::Particle1);
      break;
    case 2:
      slideIn(Paint_brush, Paint_brush_icon, &State_Control::Particle2);
      break;
    case 3:
      slideIn(Glitter_brush, Glitter_icon, &State_Control::Particle3);
      break;
    // Any other number still plays the switch sound but moves nothing.
    default:
      break;
  }
}

void OverAll_btn::slideIn(eng::GameObject* tool, eng::GameObject* icon,
                          eng::ParticleSystem* State_Control::*hint) {
  eng::TweenSystem& tweens = engine().tweens();
  if (tool != nullptr) {
    tweens.moveX(tool->transform(), kWorkingX, kSlideSeconds).ease(eng::Ease::Linear);
  } else {
    eng::Log::warning(msg::ToolIconWithoutTool, gameObject().name());
  }
  // hint names a field of State_Control, so it can be resolved only when an instance exists.
  if (State_Control::instance != nullptr)
    scene_refs::showEffect(State_Control::instance->*hint, false);
  if (icon != nullptr) {
    tweens.fade(*icon, kDimmedAlpha, kDimSeconds);
    // Without its collider the dimmed icon takes no further touches, so the slide is not
    // restarted.
    scene_refs::enableCollider(icon, false);
  }
}
