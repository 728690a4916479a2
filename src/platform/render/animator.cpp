/*
 * Moves a clip's time forward, fires the events passed on the way, then samples the tracks at the
 * new time and writes the values to the objects they name. Both play and enabling reset the time
 * and apply the first pose at once, without waiting for the next advance. An out-of-range
 * currentClip is accepted throughout: nothing plays and the animator reports itself finished.
 */
#include "platform/render/animator.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/renderers.h"
#include "platform/render/ui_elements.h"

namespace eng {

namespace {

// Walks down one child name per slash: "a/b" looks up "a" from the root, then "b" under it. An
// empty path gives the root itself, and a missing child gives null, which makes apply skip the
// track.
GameObject* resolve(GameObject& root, const std::string& path) {
  GameObject* o = &root;
  std::size_t start = 0;
  while (o && start < path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    o = o->findChild(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return o;
}

// Holds the first value before the first key and the last value after the last one. Between keys
// it blends: keys (1, 10) and (3, 20) at t = 1.5 give u = 0.25 and the value 12.5. The search
// relies on keys sorted by time.
float sample(const AnimTrack& track, float t) {
  const auto& k = track.keys;
  if (k.empty()) return 0;
  if (t <= k.front().time) return k.front().value;
  if (t >= k.back().time) return k.back().value;
  for (std::size_t i = 1; i < k.size(); ++i) {
    if (t <= k[i].time) {
      if (track.property == AnimProperty::Active) return k[i - 1].value;
      const float span = k[i].time - k[i - 1].time;
      const float u = span > 0 ? (t - k[i - 1].time) / span : 1;
      return lerp(k[i - 1].value, k[i].value, u);
    }
  }
  return k.back().value;
}

}  // namespace

void Animator::play(int clipIndex) {
  currentClip = clipIndex;
  time_ = 0;
  apply();
}

bool Animator::finished() const {
  if (currentClip < 0 || currentClip >= static_cast<int>(clips.size())) return true;
  const AnimClip& c = clips[static_cast<std::size_t>(currentClip)];
  return !c.loop && time_ >= c.length;
}

void Animator::onEnable() {
  time_ = 0;
  apply();
}

void Animator::advance(float dt) {
  if (currentClip < 0 || currentClip >= static_cast<int>(clips.size())) return;
  const AnimClip& c = clips[static_cast<std::size_t>(currentClip)];
  if (finished()) return;
  const float from = time_;
  float to = time_ + dt * speed;
  if (c.loop && c.length > 0 && to >= c.length) {
    // A wrap fires events in two parts. With length 2, time 1.9 and a step of 0.3, this call
    // covers 1.9 to 2; the time then becomes 0.2 and the second call covers the new round.
    fireEvents(from, c.length);
    to = std::fmod(to, c.length);
    time_ = to;
    // Starting below zero lets an event at time 0 fire, since fireEvents leaves out its lower
    // bound.
    fireEvents(-1.0f, to);
  } else {
    // Stopping exactly at the length makes finished() true while this call still applies the final
    // pose.
    time_ = std::min(to, c.length);
    fireEvents(from, time_);
  }
  // An event may have disabled the animator, and then the objects keep the pose they have.
  if (isActiveAndEnabled()) apply();
}

void Animator::fireEvents(float from, float to) {
  if (currentClip < 0 || currentClip >= static_cast<int>(clips.size())) return;
  // Copy: an event may change the clip list or disable this animator.
  const std::vector<AnimEvent> events = clips[static_cast<std::size_t>(currentClip)].events;
  for (const AnimEvent& e : events) {
    // The start is excluded and the end included, so consecutive steps do not fire an event on
    // their shared boundary twice.
    if (e.time > from && e.time <= to) {
      if (!isActiveAndEnabled()) return;
      gameObject().sendOperation(e.operation);
    }
  }
}

void Animator::apply() {
  if (currentClip < 0 || currentClip >= static_cast<int>(clips.size())) return;
  const AnimClip& c = clips[static_cast<std::size_t>(currentClip)];
  for (const AnimTrack& track : c.tracks) {
    GameObject* o = resolve(gameObject(), track.path);
    if (!o) continue;
    const float v = sample(track, time_);
    Transform& t = o->transform();
    switch (track.property) {
      case AnimProperty::PositionX: {
        // Only one axis is replaced, so X and Y can be driven by separate tracks.
        Vec3 p = track.local ? t.localPosition() : t.position();
        p.x = v;
        track.local ? t.setLocalPosition(p) : t.setPosition(p);
        break;
      }
      case AnimProperty::PositionY: {
        Vec3 p = track.local ? t.localPosition() : t.position();
        p.y = v;
        track.local ? t.setLocalPosition(p) : t.setPosition(p);
        break;
      }
      case AnimProperty::ScaleX: {
        Vec3 s = t.localScale();
        s.x = v;
        t.setLocalScale(s);
        break;
      }
      case AnimProperty::ScaleY: {
        Vec3 s = t.localScale();
        s.y = v;
        t.setLocalScale(s);
        break;
      }
      case AnimProperty::RotationZ: {
        Vec3 e = t.localEulerAngles();
        e.z = v;
        t.setLocalEulerAngles(e);
        break;
      }
      case AnimProperty::Alpha:
        // A sprite takes precedence; the UI graphic is tried only when the object has no sprite
        // renderer.
        if (auto* s = o->getComponent<SpriteRenderer>()) {
          s->color.a = v;
        } else if (auto* g = o->getComponent<UIGraphic>()) {
          g->color.a = v;
        }
        break;
      case AnimProperty::Active:
        o->setActive(v != 0);
        break;
    }
  }
}

}  // namespace eng
