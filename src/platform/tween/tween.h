#pragma once
// Tweens: animate a value of an object over time.
//
// Targets: world / local position (x, y, both), scale, rotation (the shortest way round),
// the alpha of a sprite or UI image. Options: delay, ease (default ease-out quadratic), unscaled
// time, a completion call. A tween reads its start value when it begins, i.e. on the first tween
// update after its delay; it then writes the eased value on every update. Several tweens on the
// same property may run at once; each writes on every update, later-created ones last.
// A tween of duration 0 lands on the next tween update. Tweens die with their target object
// (and a scene change), and can be paused per target object.
//
// Time: a tween created during a frame starts at that frame's clock; the frame's own delta
// is not counted for it.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBack,
  InSine,
  OutSine,
  InOutSine
};
constexpr Ease kDefaultEase = Ease::OutQuad;
float evaluateEase(Ease ease, float t);  // t in 0..1

class TweenSystem;

// A checked handle to a running tween; calls on a finished tween do nothing.
class Tween {
 public:
  Tween() = default;
  Tween(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}
  Tween& ease(Ease e);
  Tween& delay(float seconds);
  Tween& unscaled(bool on = true);
  Tween& onComplete(std::function<void()> fn);
  std::uint64_t id() const { return id_; }

 private:
  TweenSystem* system_ = nullptr;
  std::uint64_t id_ = 0;
};

class TweenSystem {
 public:
  // Generic tween of up to four floats between a getter (read when the tween begins) and a setter.
  // `target` owns the tween: it dies with it and is paused with it. `angles` marks rotation
  // values, which take the shortest way round.
  struct Value {
    float v[4] = {0, 0, 0, 0};
  };
  Tween to(GameObject& target, int components, std::function<Value()> get,
           std::function<void(const Value&)> set, Value end, float duration, bool angles = false);

  // Ready-made targets.
  Tween moveX(Transform& t, float x, float duration);
  Tween moveY(Transform& t, float y, float duration);
  Tween move(Transform& t, Vec3 position, float duration);  // world x, y, z
  Tween localMoveX(Transform& t, float x, float duration);
  Tween localMoveY(Transform& t, float y, float duration);
  Tween localMove(Transform& t, Vec3 position, float duration);
  Tween scale(Transform& t, Vec3 scale, float duration);  // local scale
  Tween rotate(Transform& t, Vec3 eulerDegrees,
               float duration);  // world Euler angles, shortest way
  // Alpha of the object's SpriteRenderer, or UIImage / UIText when it has no sprite.
  Tween fade(GameObject& target, float alpha, float duration);

  // Pauses or resumes every tween of the target object.
  void pauseAll(const GameObject& target);
  void resumeAll(const GameObject& target);
  // Kills every tween of the target object (no completion calls).
  void killAll(const GameObject& target);
  void killAll();

  // Advances all tweens (called once per frame by the engine).
  void update(float scaledDelta, float unscaledDelta);
  // The engine marks its frames: a tween created inside a frame before that frame's update starts
  // at that frame's clock (that update counts no time for it); one created after the update, or
  // between frames, has the next frame's delta counted.
  void setFrameOpen(bool open) { frameOpen_ = open; }
  std::size_t runningCount() const;

 private:
  friend class Tween;
  struct Item {
    std::uint64_t id = 0;
    Weak<GameObject> target;
    const GameObject* targetKey = nullptr;
    int components = 1;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
    Value start, end;
    float duration = 0, delay = 0;
    double elapsed = 0;  // double, like the frame clock: sums of float frame times drift
    Ease ease = kDefaultEase;
    bool unscaled = false, angles = false, begun = false, paused = false, dead = false;
    bool fresh = false;  // created inside the current frame: its first update counts no time
    std::function<void()> complete;
  };
  Item* find(std::uint64_t id);
  const Item* find(std::uint64_t id) const;
  std::vector<Item> items_;
  std::uint64_t nextId_ = 1;
  bool frameOpen_ = false;
};

}  // namespace eng
