/*
 * Ties the brushing sound to real movement over the nail: CheckMoving() feeds bIsOnTheMove, which
 * brushingSound() reads while is_moving is set.
 */
#include "level/brush_motion.h"

#include "shell/sounds.h"

namespace {
// Positions closer than this (squared distance) count as the same place.
constexpr float kRestSquaredDistance = 1e-10f;
constexpr float kSampleSeconds = 0.1f;
}  // namespace

void BrushMotion::CheckMoving() {
  const eng::Vec3 before = transform().position();
  // Each call captures its own `before`, so overlapping samples do not disturb each other.
  startRoutine(kSampleSeconds, [this, before] {
    const eng::Vec3 d = transform().position() - before;
    // Squared lengths avoid a root; 1e-10 stands for a distance of 0.00001.
    bIsOnTheMove = eng::dot(d, d) >= kRestSquaredDistance;
  });
}

void BrushMotion::brushingSound() {
  if (!is_moving) return;
  if (bIsOnTheMove) {
    if (!one_time) {
      playSound(Sound::Brushing);
      one_time = true;
    }
  } else {
    one_time = false;
    stopSound(Sound::Brushing);
  }
}

void BrushMotion::touchNail() {
  is_moving = true;
}

void BrushMotion::leaveNail() {
  is_moving = false;
  one_time = false;
  stopSound(Sound::Brushing);
}
