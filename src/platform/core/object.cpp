/*
 * Keeps the object tree, the local transforms on it and the components each object owns. World
 * values are not cached: every read walks up the parent chain, so a moved parent shows at once in
 * its children. Changes of activity are stored first and then reported to the ObjectHost, which
 * also takes the timed calls and routines. A component must be attached before it uses its
 * transform, engine, name or host, since these go through object_.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/core_messages.h"
#include "platform/core/log.h"
#include "platform/core/object_host.h"

namespace eng {

// ---- Transform

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Mat4 Transform::localMatrix() const {
  return Mat4::translation(localPosition_) * Mat4::rotationEuler(localEuler_) *
         Mat4::scale(localScale_);
}

Mat4 Transform::localToWorld() const {
  Transform* p = parent();
  return p ? p->localToWorld() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->localToWorld().transformPoint(localPosition_) : localPosition_;
}

// Converts through the parent's inverse: under an unrotated parent at x 10 with scale 2, world x
// 14 is stored as local 2. A parent with a zero scale has no inverse, so the identity stands in
// and the world value is stored unchanged.
void Transform::setPosition(Vec3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->worldToLocal().transformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
  Transform* p = parent();
  return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::setEulerAngles(Vec3 world) {
  Transform* p = parent();
  localEuler_ = p ? world - p->eulerAngles() : world;
}

// Multiplies per axis and ignores rotation: under a parent scaled (2, 1, 1), an unscaled child
// turned 90 degrees about z still reports (2, 1, 1).
Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  if (!p) return localScale_;
  Vec3 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

// ---- Component

Transform& Component::transform() const {
  return object_->transform();
}
Engine& Component::engine() const {
  return object_->engine();
}
ObjectHost& Component::host() const {
  return object_->host_;
}
const std::string& Component::name() const {
  return object_->name();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before attachment only the flag is kept, as there is no host to tell yet.
  if (object_ && !destroyed_) host().enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

// Replacing in place keeps one entry per name, so the lookups can stop at the first match.
void Component::bindOperation(std::string name, std::function<void()> fn) {
  for (auto& op : operations_) {
    if (op.first == name) {
      op.second = std::move(fn);
      return;
    }
  }
  operations_.emplace_back(std::move(name), std::move(fn));
}

bool Component::hasOperation(std::string_view name) const {
  return std::any_of(operations_.begin(), operations_.end(),
                     [&](const auto& op) { return op.first == name; });
}

void Component::runOperation(std::string_view name) {
  for (auto& op : operations_) {
    if (op.first == name) {
      // Copy: the operation may rebind operations of this component.
      std::function<void()> fn = op.second;
      if (fn) fn();
      // The loop must not go on: the operation may have bound a new name and moved the vector's
      // storage, leaving `op` dangling.
      return;
    }
  }
  Log::warning(msg::NoOperationNamed, {name}, object_ ? object_->name() : "");
}

void Component::callLater(std::string_view operation, float delaySeconds, bool unscaled) {
  host().callLater(*this, operation, delaySeconds, unscaled);
}

void Component::cancelCalls(std::string_view operation) {
  host().cancelCalls(*this, operation);
}

bool Component::isCallPending(std::string_view operation) const {
  return host().isCallPending(*this, operation);
}

std::uint64_t Component::startRoutine(std::vector<RoutineStep> steps, bool unscaled) {
  return host().startRoutine(*this, std::move(steps), unscaled);
}

std::uint64_t Component::startRoutine(float waitSeconds, std::function<void()> action,
                                      bool unscaled) {
  return startRoutine({RoutineStep{waitSeconds, std::move(action)}}, unscaled);
}

void Component::stopRoutine(std::uint64_t id) {
  host().stopRoutine(id);
}

// ---- GameObject

GameObject::GameObject(Engine& engine, ObjectHost& host, std::string name)
    : engine_(engine),
      host_(host),
      name_(std::move(name)),
      transform_(*this),
      token_(std::make_shared<int>(0)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->active_ || o->destroyed_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (active_ == active) return;
  // Read before the flag changes, as the host cannot work it out afterwards. The host is told even
  // when an inactive parent means nothing changed in the hierarchy.
  const bool was = activeInHierarchy();
  active_ = active;
  host_.activeChanged(*this, was);
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  // A loop in the parent chain would make walks such as activeInHierarchy() run forever.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::error(msg::ParentUnderOwnChild, name_);
      return;
    }
  }
  // World values must be read while the old parent is still linked. Without keepWorld the local
  // values stay, so the object shifts with its new parent.
  const Vec3 worldPos = transform_.position();
  const Vec3 worldRot = transform_.eulerAngles();
  const Vec3 worldScale = transform_.lossyScale();
  const bool was = activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    transform_.setPosition(worldPos);
    transform_.setEulerAngles(worldRot);
    Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3{1, 1, 1};
    // World scale 3 under a parent of scale 2 becomes local 1.5; on an axis where the parent's
    // scale is 0, the world scale is kept to avoid dividing by zero.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.setLocalScale(
        {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  if (was != activeInHierarchy()) host_.activeChanged(*this, was);
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

GameObject* GameObject::findChild(std::string_view name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

GameObject* GameObject::findInChildren(std::string_view name) {
  if (name_ == name) return this;
  for (GameObject* c : children_) {
    if (GameObject* f = c->findInChildren(name)) return f;
  }
  return nullptr;
}

void GameObject::sendOperation(std::string_view name) {
  bool found = false;
  // Goes by index and reads the size each time, because an operation may add a component and
  // reallocate the list; one added this way is reached too.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed_ && c->hasOperation(name)) {
      found = true;
      c->runOperation(name);
    }
  }
  if (!found) Log::warning(msg::NoOperationNamed, {name}, name_);
}

bool GameObject::survivesSceneChange() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o->survives_) return true;
  }
  return false;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  // The owner must be set before the host hears of the component, since host() and the active
  // check go through it.
  c->object_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  host_.componentAttached(ref);
}

}  // namespace eng
