/*
 * Animates properties of game objects over time. The helpers such as moveX and fade wrap a getter,
 * a setter and an end value and pass them to to(), which appends an Item and returns a Tween
 * handle that finds it again by id. Each update() advances the items in order, reads the start
 * value once the delay is over, writes the eased value and calls the completion at the end. Items
 * that are finished or killed are only marked dead and are erased when update() has gone through
 * the list.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderers.h"
#include "platform/render/ui_elements.h"

namespace eng {

float evaluateEase(Ease ease, float t) {
  t = clamp01(t);
  constexpr float kPi = 3.14159265358979323846f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      // Both halves give 0.5 at t = 0.5, so the motion has no jump in the middle.
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::OutBack: {
      const float s = 1.70158f;
      float u = t - 1;
      // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.088, so values
      // pass the end and come back.
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
  }
  return t;
}

// ---- handle

Tween& Tween::ease(Ease e) {
  // The handle keeps an id, not a pointer, since items_ can reallocate and shrink. Once the tween
  // is dead or erased this call does nothing.
  if (auto* it = system_ ? system_->find(id_) : nullptr) it->ease = e;
  return *this;
}
Tween& Tween::delay(float seconds) {
  if (auto* it = system_ ? system_->find(id_) : nullptr) it->delay = seconds;
  return *this;
}
Tween& Tween::unscaled(bool on) {
  if (auto* it = system_ ? system_->find(id_) : nullptr) it->unscaled = on;
  return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
  if (auto* it = system_ ? system_->find(id_) : nullptr) it->complete = std::move(fn);
  return *this;
}

// ---- system

TweenSystem::Item* TweenSystem::find(std::uint64_t id) {
  for (Item& it : items_) {
    if (it.id == id && !it.dead) return &it;
  }
  return nullptr;
}
const TweenSystem::Item* TweenSystem::find(std::uint64_t id) const {
  for (const Item& it : items_) {
    if (it.id == id && !it.dead) return &it;
  }
  return nullptr;
}

Tween TweenSystem::to(GameObject& target, int components, std::function<Value()> get,
                      std::function<void(const Value&)> set, Value end, float duration,
                      bool angles) {
  Item it;
  it.id = nextId_++;
  it.target = Weak<GameObject>(&target);
  // The plain address lets pauseAll, resumeAll and killAll match items by comparison alone;
  // update() uses the weak reference to see whether the object still lives.
  it.targetKey = &target;
  // Value holds four floats, and update() loops up to this count.
  it.components = std::clamp(components, 1, 4);
  it.get = std::move(get);
  it.set = std::move(set);
  it.end = end;
  it.duration = std::max(0.0f, duration);
  it.angles = angles;
  // A tween made while the frame is open gets a zero delta in its first update, because that delta
  // covers time before it existed.
  it.fresh = frameOpen_;
  items_.push_back(std::move(it));
  return Tween(this, items_.back().id);
}

namespace {
using V = TweenSystem::Value;
V v1(float a) {
  return V{{a, 0, 0, 0}};
}
V v3(Vec3 p) {
  return V{{p.x, p.y, p.z, 0}};
}
Vec3 asVec3(const V& v) {
  return {v.v[0], v.v[1], v.v[2]};
}
}  // namespace

Tween TweenSystem::moveX(Transform& t, float x, float duration) {
  return to(
      t.gameObject(), 1, [&t] { return v1(t.position().x); },
      [&t](const V& v) {
        // The position is read again on each step and only x is replaced, so a moveY running on
        // the same transform keeps its effect. The captured reference relies on update() checking
        // the target first.
        Vec3 p = t.position();
        p.x = v.v[0];
        t.setPosition(p);
      },
      v1(x), duration);
}
Tween TweenSystem::moveY(Transform& t, float y, float duration) {
  return to(
      t.gameObject(), 1, [&t] { return v1(t.position().y); },
      [&t](const V& v) {
        Vec3 p = t.position();
        p.y = v.v[0];
        t.setPosition(p);
      },
      v1(y), duration);
}
Tween TweenSystem::move(Transform& t, Vec3 position, float duration) {
  return to(
      t.gameObject(), 3, [&t] { return v3(t.position()); },
      [&t](const V& v) { t.setPosition(asVec3(v)); }, v3(position), duration);
}
Tween TweenSystem::localMoveX(Transform& t, float x, float duration) {
  return to(
      t.gameObject(), 1, [&t] { return v1(t.localPosition().x); },
      [&t](const V& v) {
        Vec3 p = t.localPosition();
        p.x = v.v[0];
        t.setLocalPosition(p);
      },
      v1(x), duration);
}
Tween TweenSystem::localMoveY(Transform& t, float y, float duration) {
  return to(
      t.gameObject(), 1, [&t] { return v1(t.localPosition().y); },
      [&t](const V& v) {
        Vec3 p = t.localPosition();
        p.y = v.v[0];
        t.setLocalPosition(p);
      },
      v1(y), duration);
}
Tween TweenSystem::localMove(Transform& t, Vec3 position, float duration) {
  return to(
      t.gameObject(), 3, [&t] { return v3(t.localPosition()); },
      [&t](const V& v) { t.setLocalPosition(asVec3(v)); }, v3(position), duration);
}
Tween TweenSystem::scale(Transform& t, Vec3 s, float duration) {
  return to(
      t.gameObject(), 3, [&t] { return v3(t.localScale()); },
      [&t](const V& v) { t.setLocalScale(asVec3(v)); }, v3(s), duration);
}
Tween TweenSystem::rotate(Transform& t, Vec3 e, float duration) {
  // The final `true` marks the values as angles, so each axis turns the shorter way.
  return to(
      t.gameObject(), 3, [&t] { return v3(t.eulerAngles()); },
      [&t](const V& v) { t.setEulerAngles(asVec3(v)); }, v3(e), duration, true);
}

Tween TweenSystem::fade(GameObject& target, float alpha, float duration) {
  GameObject* obj = &target;
  // Components are looked up on each call, the sprite before the UI graphic. With neither, the
  // tween still runs its time and completes but changes nothing.
  auto get = [obj]() -> V {
    if (auto* s = obj->getComponent<SpriteRenderer>()) return v1(s->color.a);
    if (auto* g = obj->getComponent<UIGraphic>()) return v1(g->color.a);
    return v1(0);
  };
  auto set = [obj](const V& v) {
    if (auto* s = obj->getComponent<SpriteRenderer>()) {
      s->color.a = v.v[0];
    } else if (auto* g = obj->getComponent<UIGraphic>()) {
      g->color.a = v.v[0];
    }
  };
  return to(target, 1, get, set, v1(alpha), duration);
}

void TweenSystem::pauseAll(const GameObject& target) {
  for (Item& it : items_) {
    // Only tweens that exist now are paused; one added later for the same target runs.
    if (it.targetKey == &target) it.paused = true;
  }
}
void TweenSystem::resumeAll(const GameObject& target) {
  for (Item& it : items_) {
    if (it.targetKey == &target) it.paused = false;
  }
}
void TweenSystem::killAll(const GameObject& target) {
  for (Item& it : items_) {
    // Marked instead of erased, so a completion call may kill tweens while update() is walking the
    // list by index. The completion of a killed tween is not called.
    if (it.targetKey == &target) it.dead = true;
  }
}
void TweenSystem::killAll() {
  for (Item& it : items_) it.dead = true;
}

std::size_t TweenSystem::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(items_.begin(), items_.end(), [](const Item& i) { return !i.dead; }));
}

namespace {
// The end value of an angle moved the shortest way from `from`.
float shortestAngleEnd(float from, float to) {
  // From 350 to 10 the difference is -340, which becomes 20, so the end is 370 and the turn
  // crosses zero instead of going back. The result may lie outside 0 to 360.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return from + d;
}
}  // namespace

void TweenSystem::update(float scaledDelta, float unscaledDelta) {
  // From here on, tweens created in this frame (completion calls, trigger handlers) start after
  // this update, so the next frame's delta counts for them.
  frameOpen_ = false;
  // Completion calls may create tweens (appended, first updated next frame) or kill tweens.
  const std::size_t count = items_.size();
  // The bound was taken before the loop, so tweens added by completion calls wait for the next
  // update. Indexing survives the reallocation they may cause.
  for (std::size_t i = 0; i < count; ++i) {
    if (items_[i].dead) continue;
    if (items_[i].target.get() == nullptr) {
      items_[i].dead = true;
      continue;
    }
    // Skipped before any time is counted, so neither delay nor duration advances, and a fresh
    // tween keeps its zero first step for later.
    if (items_[i].paused) continue;
    float dt = items_[i].unscaled ? unscaledDelta : scaledDelta;
    if (items_[i].fresh) {
      dt = 0;
      items_[i].fresh = false;
    }
    Item& it = items_[i];
    it.elapsed += static_cast<double>(dt);
    // A hair of tolerance on both ends: float frame times summed to a delay or a duration must
    // land on it, as timed calls do.
    constexpr double kTolerance = 1e-6;
    if (it.elapsed < static_cast<double>(it.delay) - kTolerance) continue;
    if (!it.begun) {
      it.begun = true;
      // Read when the delay is over, not at creation, so the tween starts from wherever the target
      // is by then.
      it.start = it.get();
      if (it.angles) {
        for (int c = 0; c < it.components; ++c) {
          it.end.v[c] = shortestAngleEnd(it.start.v[c], it.end.v[c]);
        }
      }
    }
    // Time past the delay counts at once: with delay 0.5, duration 1 and 0.75 elapsed, 0.25 is
    // active and a linear tween is a quarter done.
    const double active = it.elapsed - static_cast<double>(it.delay);
    // A zero duration finishes here, which also keeps the division below from seeing zero.
    const bool done = it.duration <= 0 || active >= static_cast<double>(it.duration) - kTolerance;
    const float k =
        done ? 1.0f
             : evaluateEase(it.ease, static_cast<float>(active / static_cast<double>(it.duration)));
    Value v = it.start;
    // The last step writes the end value itself, so easing and rounding leave no remainder.
    for (int c = 0; c < it.components; ++c)
      v.v[c] = done ? it.end.v[c] : lerp(it.start.v[c], it.end.v[c], k);
    it.set(v);
    if (done) {
      // Set before the completion call, so the call sees this tween as finished: runningCount()
      // leaves it out and its handle no longer finds it.
      it.dead = true;
      // Move the call out first: it may add tweens and reallocate items_.
      std::function<void()> complete = std::move(it.complete);
      if (complete) complete();
    }
  }
  // Erasing waits until the loop is over, since removing items earlier would shift the indexes
  // still to be visited.
  std::erase_if(items_, [](const Item& i) { return i.dead; });
}

}  // namespace eng
