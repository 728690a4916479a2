#include "level/wet_gloss.h"

#include <algorithm>
#include <cmath>

#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"

namespace {

// Glint sizes along a stroke, in turn, so the trail does not look stamped.
constexpr float kTrailScales[] = {1.0f, 0.7f, 0.85f, 0.6f, 0.95f};
constexpr int kShineGlints = 7;

}  // namespace

void WetGloss::onEnable() {
  state_.assign(glints.size(), Glint{});
  for (eng::SpriteRenderer* g : glints)
    if (g != nullptr) g->gameObject().setActive(false);
  trailing_ = false;
  shone_ = false;
}

int WetGloss::wetGlints() const {
  int n = 0;
  for (const Glint& g : state_) n += g.life > 0 && g.delay <= 0;
  return n;
}

bool WetGloss::overNail(eng::Vec2 p) const {
  return std::fabs(p.x - nailCentre.x) <= nailHalfSize.x &&
         std::fabs(p.y - nailCentre.y) <= nailHalfSize.y;
}

void WetGloss::place(eng::Vec2 at, float scale, float delay) {
  if (glints.empty()) return;
  // The oldest glint makes way when the pool is full.
  const std::size_t k = next_ % glints.size();
  next_ = k + 1;
  eng::SpriteRenderer* sprite = glints[k];
  if (sprite == nullptr) return;
  state_[k] = Glint{0, kGlintSeconds, delay, scale};
  sprite->transform().setPosition({at.x, at.y, 0});
  sprite->color.a = 0;
  sprite->gameObject().setActive(delay <= 0);
}

void WetGloss::age(float dt) {
  for (std::size_t k = 0; k < state_.size(); ++k) {
    Glint& g = state_[k];
    eng::SpriteRenderer* sprite = glints[k];
    if (g.life <= 0 || sprite == nullptr) continue;
    if (g.delay > 0) {
      g.delay -= dt;
      if (g.delay > 0) continue;
      sprite->gameObject().setActive(true);
    }
    g.age += dt;
    if (g.age >= g.life) {
      g.life = 0;
      sprite->gameObject().setActive(false);
      continue;
    }
    // Bright at once, then drying off; a glint swells a little as it spreads.
    const float t = g.age / g.life;
    sprite->color.a = kGlintAlpha * (1 - t) * (1 - t);
    const float s = g.scale * (0.8f + 0.4f * t);
    sprite->transform().setLocalScale({s, s, 1});
  }
}

void WetGloss::onFrame() {
  age(engine().deltaTime());
  const int stage = State_Control::States;
  const PaintBrushl_Working1* brush = PaintBrushl_Working1::instance;
  if (stage == State_Control::Painting && brush != nullptr && brush->dragging &&
      !brush->target_lock && brushPoint != nullptr) {
    const eng::Vec3 p3 = brushPoint->position();
    const eng::Vec2 p{p3.x, p3.y};
    if (!overNail(p)) {
      trailing_ = false;
      return;
    }
    const float dx = p.x - lastTrail_.x, dy = p.y - lastTrail_.y;
    const float travelled = std::sqrt(dx * dx + dy * dy);
    if (!trailing_ || travelled >= kTrailSpacing) {
      // A fast stroke gets its glints spread along the way it went.
      const int steps = trailing_ ? std::min(6, static_cast<int>(travelled / kTrailSpacing)) : 1;
      for (int i = steps; i >= 1; --i) {
        const float f = trailing_ ? static_cast<float>(i - 1) / static_cast<float>(steps) : 0;
        place({p.x - dx * f, p.y - dy * f}, kTrailScales[next_ % std::size(kTrailScales)], 0);
      }
      lastTrail_ = p;
      trailing_ = true;
    }
    return;
  }
  trailing_ = false;
  if (!shone_ && brush != nullptr && brush->target_lock) {
    // The polish is complete: one shine from the lower left to the upper right of the nail.
    shone_ = true;
    for (int i = 0; i < kShineGlints; ++i) {
      const float t = static_cast<float>(i) / (kShineGlints - 1);
      const eng::Vec2 at{nailCentre.x + nailHalfSize.x * 0.8f * (2 * t - 1),
                         nailCentre.y + nailHalfSize.y * 0.8f * (2 * t - 1)};
      place(at, 1.6f, kShineSeconds * t);
    }
  }
}
