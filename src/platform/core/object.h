#pragma once
// Scene objects and components.
//
// A GameObject has a name, an active flag, a parent with ordered children, a transform and a
// list of components. Components carry the game's behaviour in handlers that the Engine calls:
//
//   onCreate    once, the first time the component's object is active in the hierarchy
//               (whether or not the component itself is enabled)
//   onEnable    each time the component becomes active and enabled (also right after onCreate)
//   onStart     once, before the first frame in which the component is active and enabled;
//               starts run at the beginning of a frame, in creation order
//   onFrame     every frame while active and enabled and started, in creation order
//   onDisable   when an enabled component stops being active and enabled
//   onDestroy   when the object (or the component) is destroyed, after onDisable
//   onPointerDown / onPointerUp   a press on this object's 2D collider; the up goes to the object
//               that got the down, wherever the press ends
//   onTriggerEnter / onTriggerExit   another collider began or stopped overlapping one of ours
//
// When a scene starts, every object is built and configured first; then, in creation order,
// each active component gets onCreate then onEnable; then before the first frame each gets
// onStart, in creation order. So every `instance` static is set before any start runs.
// A component added to an active object while a scene runs is created and enabled at once.
//
// Operations by name: a component binds named operations (bindOperation) so that timed calls,
// animation events and buttons can reach them by name.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class Engine;
class GameObject;
class Component;
class ObjectHost;

// A weak handle to a GameObject or Component: get() is null once the target was destroyed.
// Use it for references that can outlive their scene (statics, timed work).
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target);  // NOLINT: implicit from a live pointer
  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> token_;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  // Local values are relative to the parent (world values for a root object).
  Vec3 localPosition() const { return localPosition_; }
  Vec3 localEulerAngles() const { return localEuler_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  // World values. Rotations compose by adding Euler angles along the parent chain, which is exact
  // for objects whose parents rotate about z only (every 2D object of the game).
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 world);
  Vec3 lossyScale() const;

  Mat4 localMatrix() const;
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().inverse(); }

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
};

class Component {
 public:
  Component() : token_(std::make_shared<int>(0)) {}
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  const std::string& name() const;  // the object's name

  bool enabled() const { return enabled_; }
  // Enabling or disabling calls onEnable / onDisable when the object is active.
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  std::uint64_t creationIndex() const { return creationIndex_; }

  // Named operations: timed calls, animation events and UI buttons reach them by name.
  void bindOperation(std::string name, std::function<void()> fn);
  bool hasOperation(std::string_view name) const;
  // Runs the operation now; an unknown name logs a warning and does nothing.
  void runOperation(std::string_view name);

  // Calls the named operation after `delaySeconds` of game time (unscaled when asked).
  // The call dies with this component.
  void callLater(std::string_view operation, float delaySeconds, bool unscaled = false);
  void cancelCalls(std::string_view operation = {});
  bool isCallPending(std::string_view operation) const;

  // A routine: wait, run a step, wait, run the next... in game time. It dies with this component.
  struct RoutineStep {
    float waitSeconds = 0;
    std::function<void()> action;
  };
  std::uint64_t startRoutine(std::vector<RoutineStep> steps, bool unscaled = false);
  // The common case: wait, then do one thing.
  std::uint64_t startRoutine(float waitSeconds, std::function<void()> action,
                             bool unscaled = false);
  void stopRoutine(std::uint64_t id);

 protected:
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onTriggerExit(GameObject& /*other*/) {}

  // The world this component lives in (timed work, the generator).
  ObjectHost& host() const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Physics;
  template <class T>
  friend class Weak;

  GameObject* object_ = nullptr;
  std::shared_ptr<void> token_;
  std::uint64_t creationIndex_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool enableCalled_ = false;  // onEnable ran without a matching onDisable
  bool started_ = false;
  bool destroyed_ = false;
  std::vector<std::pair<std::string, std::function<void()>>> operations_;
};

class GameObject {
 public:
  // Made by the engine only (Engine::createObject): `host` is the engine's object side.
  GameObject(Engine& engine, ObjectHost& host, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Engine& engine() const { return engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Shows or hides the object; components below it get their enable / disable handlers.
  void setActive(bool active);

  // Layer 0..31 for ray-cast masks.
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // Re-parents; keepWorld keeps the world position, rotation and scale.
  void setParent(GameObject* parent, bool keepWorld = false);
  GameObject* child(int index) const;
  GameObject* findChild(std::string_view name) const;  // direct children only
  GameObject* findInChildren(std::string_view name);   // depth first, self included

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) {
    if (includeInactive || activeInHierarchy()) {
      if (T* t = getComponent<T>()) return t;
    }
    for (GameObject* ch : children_) {
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Runs the named operation on every component of this object that binds it; logs a warning
  // when none does. Used by animation events.
  void sendOperation(std::string_view name);

  // The object survives scene changes (with its children).
  void keepAcrossScenes() { survives_ = true; }
  bool survivesSceneChange() const;

  bool destroyed() const { return destroyed_; }
  std::uint64_t creationIndex() const { return creationIndex_; }

 private:
  friend class Engine;
  friend class Component;
  template <class T>
  friend class Weak;
  void attach(std::unique_ptr<Component> c);

  Engine& engine_;
  ObjectHost& host_;
  std::string name_;
  Transform transform_;
  std::shared_ptr<void> token_;
  bool active_ = true;
  bool survives_ = false;
  bool destroyed_ = false;
  int layer_ = 0;
  std::uint64_t creationIndex_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Weak<T>::Weak(T* target) : ptr_(target) {
  if (target) token_ = target->token_;
}

}  // namespace eng
