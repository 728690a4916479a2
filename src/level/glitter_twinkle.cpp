/*
 * Runs a fixed pool of sprites as short-lived sparkles. Each frame onFrame() first ages the
 * running ones, then, once untilNext_ has run out, tries scattered points until glitterAt() finds
 * painted glitter and starts the next pool slot there. `state_` and `sparkles` are matched by
 * index, and onEnable() sizes the one to the other, so the pool must keep its size while enabled.
 */
#include "level/glitter_twinkle.h"

#include <cmath>

#include "canvas/TavrinMasking.h"
#include "shell/game_state.h"

namespace {

// A low-discrepancy walk over the unit square (the plastic sequence): points spread evenly and
// never repeat, without the engine's generator, whose draws the reference depends on.
eng::Vec2 scatterPoint(unsigned n) {
  // Point 0 is (0.5, 0.5); for point 1 the sums 1.2549 and 1.0698 wrap to about (0.2549, 0.0698).
  constexpr double a1 = 0.7548776662466927, a2 = 0.5698402909980532;
  const double x = std::fmod(0.5 + a1 * n, 1.0), y = std::fmod(0.5 + a2 * n, 1.0);
  return {static_cast<float>(x), static_cast<float>(y)};
}

constexpr int kTriesPerSparkle = 6;  // points tried for one that lies on painted glitter

}  // namespace

void GlitterTwinkle::onEnable() {
  state_.assign(sparkles.size(), Twinkle{});
  for (eng::SpriteRenderer* s : sparkles)
    if (s != nullptr) s->gameObject().setActive(false);
}

int GlitterTwinkle::twinkling() const {
  int n = 0;
  for (const Twinkle& t : state_) n += t.on;
  return n;
}

bool GlitterTwinkle::glitterAt(eng::Vec2 world) const {
  for (const TavrinMasking* canvas : glitterLayers) {
    if (canvas == nullptr || !canvas->gameObject().activeInHierarchy()) continue;
    const int w = canvas->texWidth, h = canvas->texHeight;
    const std::vector<std::uint8_t>& px = canvas->pixels();
    if (w <= 0 || h <= 0 ||
        px.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
      continue;
    // The layer's centre maps to 0.5, so on a canvas 200 wide it falls on column 100. Pixels are
    // four bytes each, row by row, with alpha at offset 3.
    const float u = (world.x - nailCentre.x) / layerSize.x + 0.5f;
    const float v = (world.y - nailCentre.y) / layerSize.y + 0.5f;
    const int x = static_cast<int>(u * static_cast<float>(w));
    const int y = static_cast<int>(v * static_cast<float>(h));
    if (x < 0 || y < 0 || x >= w || y >= h) continue;
    if (px[4 * (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * w) + 3] > 128)
      return true;
  }
  return false;
}

void GlitterTwinkle::onFrame() {
  if (game_state::Gameplay_Pause) return;
  const float dt = engine().deltaTime();
  for (std::size_t k = 0; k < state_.size(); ++k) {
    Twinkle& t = state_[k];
    eng::SpriteRenderer* s = sparkles[k];
    if (!t.on || s == nullptr) continue;
    t.age += dt;
    if (t.age >= kSparkleSeconds) {
      t.on = false;
      s->gameObject().setActive(false);
      continue;
    }
    // Swells and fades, turning a little.
    const float f = t.age / kSparkleSeconds;
    // Half a sine wave: zero at both ends and 0.55 at mid-life, 0.275 s in.
    const float size = std::sin(f * 3.14159265f) * 0.55f;
    s->transform().setLocalScale({size, size, 1});
    s->transform().setLocalEulerAngles({0, 0, 90 * f});
  }
  untilNext_ -= dt;
  if (untilNext_ > 0 || sparkles.empty()) return;
  // Set afresh rather than added to, so a long frame brings one sparkle and no burst. A round of
  // failed tries also waits the full interval.
  untilNext_ = kEverySeconds;
  for (int tries = 0; tries < kTriesPerSparkle; ++tries) {
    const eng::Vec2 unit = scatterPoint(step_++);
    const eng::Vec2 at{nailCentre.x + (unit.x - 0.5f) * layerSize.x,
                       nailCentre.y + (unit.y - 0.5f) * layerSize.y};
    if (!glitterAt(at)) continue;
    // Slots are used in turn, so a pool too small for the overlap (0.55 s of life, one every 0.12
    // s, about five at once) reuses its oldest sparkle early.
    const std::size_t k = next_ % sparkles.size();
    next_ = k + 1;
    if (sparkles[k] == nullptr) return;
    state_[k] = Twinkle{0, true};
    sparkles[k]->transform().setPosition({at.x, at.y, 0});
    sparkles[k]->transform().setLocalScale({0, 0, 1});
    sparkles[k]->gameObject().setActive(true);
    return;
  }
}
