/*
 * Runs the game as a series of frames: step() moves the clocks, then hands control through start
 * handlers, input, UI, frame handlers, timed work, tweens, physics, animation, sound and drawing.
 * Components enter through componentAttached(), which lists them with the systems that use them,
 * and leave through flushDestroyed(), which frees their objects. Handlers may ask for destruction
 * or another scene in mid-pass, because such requests wait in pendingDestroy_ and requestedScene_
 * until the frame's end. The flags created_, enableCalled_ and started_ record which handlers a
 * component has had.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/log.h"
#include "platform/engine/engine_messages.h"
#include "platform/render/animator.h"
#include "platform/render/particles.h"
#include "platform/render/renderers.h"

namespace eng {

Engine::Engine(std::unique_ptr<Backend> backend, ServiceSet services)
    : backend_(std::move(backend)), services_(std::move(services)), ui_(input_) {
  assert(backend_ && "an engine needs a backend");
  // Any service not given falls back to its headless default (advertising then reads the
  // settings the engine actually holds).
  if (!services_.settings || !services_.gallery || !services_.ads || !services_.device) {
    ServiceSet d = makeHeadlessServices();
    if (!services_.settings) services_.settings = std::move(d.settings);
    if (!services_.gallery) services_.gallery = std::move(d.gallery);
    if (!services_.device) services_.device = std::move(d.device);
    // Must follow the settings line, which guarantees a non-null object to bind to; the default
    // set's own ads are left in d and go with it.
    if (!services_.ads) services_.ads = std::make_unique<RecordingAdvertising>(*services_.settings);
  }
}

Engine::~Engine() {
  // Tear everything down with the handlers a scene change would run.
  teardown(false);
}

// ---- the screen

void Engine::setPlayAspectRange(float narrowest, float widest) {
  // NaN fails the comparisons and an infinite widest fails isfinite, so both end as 0, 0, which
  // playAreaOf() takes as no limit.
  const bool usable = narrowest > 0 && widest >= narrowest && std::isfinite(widest);
  if (!usable) {
    Log::error(msg::PlayAspectRangeUnusable);
    narrowest = widest = 0;
  }
  narrowestPlayAspect_ = narrowest;
  widestPlayAspect_ = widest;
}

// At most one side shrinks. With widest 2, a 2400×1080 screen exceeds 1080 × 2 = 2160, so the area
// is 2160 wide at x = (2400 - 2160) / 2 = 120. With narrowest 0.5, a 1080×2400 screen gets height
// 1080 / 0.5 = 2160 at y = 120. The clamp keeps a side at one pixel or more, and an odd leftover
// pixel goes to the far side.
Rect Engine::playAreaOf(int width, int height, float narrowest, float widest) {
  if (width <= 0 || height <= 0) return Rect{};
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  float areaW = w, areaH = h;
  if (widest > 0 && w > h * widest) {
    areaW = std::clamp(std::round(h * widest), 1.0f, w);
  } else if (narrowest > 0 && w < h * narrowest) {
    areaH = std::clamp(std::round(w / narrowest), 1.0f, h);
  }
  return Rect{std::floor((w - areaW) / 2), std::floor((h - areaH) / 2), areaW, areaH};
}

// A new screen size (the phone turned, the window resized) lifts every finger and the mouse
// where they were: the same pixel now lies over another place of the game, and a drag carried on
// from it would jump (a brush would paint a line across the nail). The player presses again.
void Engine::liftTouchesOnResize() {
  const int w = screenWidth(), h = screenHeight();
  // The stored width starts at 0, so the first frame only records the size and lifts nothing.
  const bool changed = (w != lastScreenWidth_ || h != lastScreenHeight_) && lastScreenWidth_ > 0;
  lastScreenWidth_ = w;
  lastScreenHeight_ = h;
  if (!changed) return;
  for (const Touch& t : input_.touches()) {
    RawInputEvent up;
    up.type = RawInputEvent::Type::FingerUp;
    up.fingerId = t.fingerId;
    up.position = t.position;
    input_.push(up);
  }
  RawInputEvent mouseUp;
  mouseUp.type = RawInputEvent::Type::MouseUp;
  mouseUp.position = input_.pointerPosition();
  input_.push(mouseUp);
}

// ---- scenes

void Engine::registerScene(int number, SceneBuilder builder) {
  builders_[number] = std::move(builder);
}

// Only notes the number; changeScene() acts on it at the end of step(), so the caller's scene
// stays intact for the rest of the frame.
void Engine::loadScene(int number) {
  if (!hasScene(number)) {
    Log::error(msg::SceneNotInBuild, {number});
    return;
  }
  requestedScene_ = number;
}

void Engine::startScene(int number) {
  // Tearing the scene down under the running frame would leave it iterating freed objects.
  if (stepping_) {
    Log::error(msg::StartSceneDuringStep);
    return;
  }
  if (!hasScene(number)) {
    Log::error(msg::SceneNotInBuild, {number});
    return;
  }
  requestedScene_ = number;
  changeScene();
}

// The number must be registered, which both callers see to. The request is cleared before any
// handler runs, so a loadScene() made during teardown, building or creation survives as a new
// request. sceneLive_ is off while the builder runs, which holds back onCreate until the whole
// scene exists and its objects can find each other.
void Engine::changeScene() {
  const int number = requestedScene_;
  requestedScene_ = -1;
  teardown(true);
  currentScene_ = number;
  ++sceneLoads_;
  sceneLive_ = false;
  builders_[number](*this);
  activateNewScene();
}

// Queues roots only, since destroyNow() takes the children along; a child therefore stays or goes
// with its root. An object already queued does no harm here, because destroyNow() returns at once
// on the second visit.
void Engine::teardown(bool keepSurvivors) {
  for (auto& o : objects_) {
    if (o->destroyed_ || o->parent_ != nullptr) continue;
    if (keepSurvivors && o->survivesSceneChange()) continue;
    pendingDestroy_.push_back(o.get());
  }
  flushDestroyed();
}

void Engine::activateNewScene() {
  sceneLive_ = true;
  // Created then enabled, component by component, in creation order.
  const std::size_t n = components_.size();
  // The count is fixed beforehand: sceneLive_ is already true, so a component attached by one of
  // these handlers is activated by componentAttached() itself.
  for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->destroyed_ && !c->created_ && c->object_->activeInHierarchy()) activate(*c);
  }
}

// ---- objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  objects_.push_back(
      std::make_unique<GameObject>(*this, static_cast<ObjectHost&>(*this), std::move(name)));
  GameObject& o = *objects_.back();
  o.creationIndex_ = nextCreationIndex_++;
  if (parent) o.setParent(parent, false);
  return o;
}

// Only queues the object. Until flushDestroyed() runs, it keeps its handlers and can still be
// found, and pointers to it stay valid.
void Engine::destroy(GameObject& object) {
  if (object.destroyed_) return;
  if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &object) == pendingDestroy_.end()) {
    pendingDestroy_.push_back(&object);
  }
}

GameObject* Engine::find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->name_ == name && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::objects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (!o->destroyed_) out.push_back(o.get());
  }
  return out;
}

// The type tests are independent, so one component can join several systems. Joining comes before
// activate(), so that onCreate and onEnable already find the component registered. Each list
// filled here needs its counterpart in forget(), or a freed component would stay in it.
void Engine::componentAttached(Component& c) {
  c.creationIndex_ = nextCreationIndex_++;
  components_.push_back(&c);
  if (auto* x = dynamic_cast<Collider2D*>(&c)) physics_.add(x);
  if (auto* x = dynamic_cast<MeshCollider*>(&c)) physics_.add(x);
  if (auto* x = dynamic_cast<UIElement*>(&c)) ui_.add(x);
  if (auto* x = dynamic_cast<UICanvas*>(&c)) x->setScreen(this);
  if (auto* x = dynamic_cast<EventSystem*>(&c)) x->setSystem(&ui_);
  if (auto* x = dynamic_cast<Camera*>(&c)) {
    x->setScreen(this);
    cameras_.push_back(x);
  }
  if (auto* x = dynamic_cast<Renderer*>(&c)) renderers_.push_back(x);
  if (auto* x = dynamic_cast<ParticleSystem*>(&c)) particles_.push_back(x);
  if (auto* x = dynamic_cast<Animator*>(&c)) animators_.push_back(x);
  if (auto* x = dynamic_cast<AudioSource*>(&c)) {
    x->setListener(&listener_);
    audioSources_.push_back(x);
  }
  if (sceneLive_ && c.object_->activeInHierarchy()) activate(c);
}

// Brings a component as far as its state allows. The conditions for onEnable are tested after
// onCreate, because that handler may disable the component or its object. Both flags are set
// before their handler is called, so a nested call cannot run the same handler twice.
void Engine::activate(Component& c) {
  if (c.destroyed_) return;
  if (!c.created_) {
    c.created_ = true;
    c.onCreate();
  }
  if (c.enabled_ && !c.enableCalled_ && !c.destroyed_ && c.object_->activeInHierarchy()) {
    c.enableCalled_ = true;
    c.onEnable();
  }
}

// Runs onDisable only to match an earlier onEnable; a component that was never enabled passes
// through untouched.
void Engine::deactivate(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.onDisable();
  if (auto* col = dynamic_cast<Collider2D*>(&c)) physics_.endOverlapsOf(col, true);
}

void Engine::activeChanged(GameObject& object, bool wasActiveInHierarchy) {
  if (!sceneLive_) return;
  const bool now = object.activeInHierarchy();
  if (now == wasActiveInHierarchy) return;
  // Walk the subtree; children that are inactive themselves do not change.
  std::vector<GameObject*> stack{&object};
  // The affected objects are collected before any handler runs, so a handler that changes the
  // hierarchy cannot upset the walk. Children are pushed in reverse, which makes the stack yield a
  // parent first and then its children in their own order.
  std::vector<GameObject*> order;
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed_ || (o != &object && !o->active_)) continue;
    order.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (GameObject* o : order) {
    // Indexed, with the size read afresh, because a handler may add components and make the vector
    // move its storage.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (now) {
        activate(c);
      } else {
        deactivate(c);
      }
    }
  }
}

void Engine::enabledChanged(Component& c) {
  if (!sceneLive_ || !c.object_->activeInHierarchy()) return;
  if (c.enabled_) {
    activate(c);
  } else {
    deactivate(c);
  }
}

// ---- timed work: the scheduler at the engine's clocks

void Engine::callLater(Component& owner, std::string_view operation, float delaySeconds,
                       bool unscaled) {
  // Turns the delay into a due time on each clock and passes both with the flag: a delay of 2 at
  // game time 10 gives 12 there, whatever the unscaled clock shows.
  scheduler_.callLater(owner, operation, gameTime_ + delaySeconds,
                       static_cast<double>(unscaledTime()) + delaySeconds, unscaled);
}

void Engine::cancelCalls(const Component& owner, std::string_view operation) {
  scheduler_.cancelCalls(owner, operation);
}

bool Engine::isCallPending(const Component& owner, std::string_view operation) const {
  return scheduler_.isCallPending(owner, operation);
}

std::uint64_t Engine::startRoutine(Component& owner, std::vector<Component::RoutineStep> steps,
                                   bool unscaled) {
  return scheduler_.startRoutine(owner, std::move(steps), gameTime_, unscaledTime(), unscaled);
}

void Engine::stopRoutine(std::uint64_t id) {
  scheduler_.stopRoutine(id);
}

// Works in passes over the components: all are disabled, then those that had onCreate get
// onDestroy, and only then are any marked destroyed. Handlers can thus still use sibling
// components. Memory is kept, so pointers held by the callers' loops remain valid until
// flushDestroyed() frees it.
void Engine::destroyNow(GameObject& o) {
  if (o.destroyed_) return;
  // Children first are destroyed with their parent; handlers run parent first.
  for (std::size_t i = 0; i < o.components_.size(); ++i) deactivate(*o.components_[i]);
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.created_ && !c.destroyed_) c.onDestroy();
  }
  for (auto& c : o.components_) {
    if (auto* col = dynamic_cast<Collider2D*>(c.get())) physics_.endOverlapsOf(col, false);
    c->destroyed_ = true;
    c->token_.reset();
  }
  o.destroyed_ = true;
  o.token_.reset();
  tweens_.killAll(o);
  // A copy, since handlers run by the recursion may alter the child list.
  std::vector<GameObject*> kids = o.children_;
  for (GameObject* k : kids) destroyNow(*k);
}

void Engine::forget(Component& c) {
  physics_.remove(&c);
  ui_.remove(&c);
  std::erase(cameras_, &c);
  std::erase_if(renderers_, [&](Renderer* r) { return r == &c; });
  std::erase_if(particles_, [&](ParticleSystem* p) { return p == &c; });
  std::erase_if(animators_, [&](Animator* a) { return a == &c; });
  std::erase_if(audioSources_, [&](AudioSource* a) { return a == &c; });
}

void Engine::flushDestroyed() {
  // Repeats because an onDestroy handler may queue further objects; swapping the batch out keeps
  // those additions away from the vector being walked.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    for (GameObject* o : batch) destroyNow(*o);
  }
  // Drop the dead: unlink from parents, forget components, free memory.
  bool any = false;
  for (auto& o : objects_) {
    if (!o->destroyed_) continue;
    any = true;
    if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
    for (auto& c : o->components_) forget(*c);
  }
  if (!any) return;
  // Has to come before objects_ is pruned: the test reads destroyed_ from components that the dead
  // objects still own.
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
  scheduler_.dropDead();
}

// ---- the loop

void Engine::phase(FramePhase ended) {
  if (phaseObserver_) phaseObserver_(ended);
}

void Engine::runStarts() {
  // The size is read on every turn, so a component attached and enabled by an onStart gets its own
  // start in this same pass. One that is disabled is passed over and starts in the first frame
  // that finds it enabled.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c->started_ && c->created_ && c->enableCalled_ && !c->destroyed_) {
      c->started_ = true;
      c->onStart();
    }
  }
}

void Engine::worldPointer() {
  if (input_.pointerDown() && !ui_.pressBeganOnUI()) {
    if (Camera* cam = mainCamera()) {
      Vec3 w =
          cam->screenToWorldPoint(Vec3{input_.pointerPosition().x, input_.pointerPosition().y, 0});
      if (Collider2D* hit = physics_.overlapPoint(w.xy())) {
        GameObject& o = hit->gameObject();
        // Held weakly, so an object destroyed while pressed simply gets no release.
        pointerTarget_ = Weak<GameObject>(&o);
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
          Component& c = *o.components_[i];
          if (c.isActiveAndEnabled()) c.onPointerDown();
        }
      }
    }
  }
  if (input_.pointerUp()) {
    if (GameObject* o = pointerTarget_.get()) {
      pointerTarget_ = Weak<GameObject>();
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        if (c.isActiveAndEnabled()) c.onPointerUp();
      }
    }
  }
}

void Engine::everyFrame() {
  // Components attached during this pass lie beyond n and wait for the next frame, after their
  // onStart.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->started_ && c->enableCalled_ && !c->destroyed_) c->onFrame();
  }
}

void Engine::step(float dt) {
  if (stepping_) {
    Log::error(msg::StepDuringStep);
    return;
  }
  stepping_ = true;
  if (dt < 0) dt = 0;
  ++frameCount_;
  unscaledDelta_ = dt;
  // With dt 0.02 and a time scale of 0.5, game time moves by 0.01 and unscaled time by 0.02.
  deltaTime_ = dt * timeScale_;
  unscaledTime_ += dt;
  gameTime_ += static_cast<double>(deltaTime_);

  tweens_.setFrameOpen(true);
  runStarts();
  phase(FramePhase::Starts);
  backend_->pollEvents(*this, input_);
  // Placed between the two polls: the backend has taken in window events by now, and the lifts
  // queued here are still read by this frame's input_.poll().
  liftTouchesOnResize();
  input_.poll();
  phase(FramePhase::Input);
  ui_.step();
  phase(FramePhase::UI);
  worldPointer();
  phase(FramePhase::WorldPointer);
  everyFrame();
  phase(FramePhase::EveryFrame);
  scheduler_.runDue(gameTime_, unscaledTime_);
  phase(FramePhase::TimedWork);
  tweens_.update(deltaTime_, unscaledDelta_);
  phase(FramePhase::Tweens);
  physics_.step();
  phase(FramePhase::Physics);
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (a->isActiveAndEnabled()) a->advance(deltaTime_);
  }
  for (std::size_t i = 0; i < particles_.size(); ++i) particles_[i]->simulate(deltaTime_);
  // Sound follows unscaled time, unlike the animators and particles above, so a time scale of 0
  // freezes those while audio runs on.
  for (std::size_t i = 0; i < audioSources_.size(); ++i) audioSources_[i]->advance(unscaledDelta_);
  backend_->syncAudio(*this);
  phase(FramePhase::AnimationAndAudio);
  backend_->render(*this);
  phase(FramePhase::Render);
  flushDestroyed();
  // Comes after the loops over components and after drawing, when nothing still iterates the old
  // scene. stepping_ remains set, so startScene() from a new scene's handler is refused while
  // loadScene() is accepted.
  if (requestedScene_ >= 0) changeScene();
  tweens_.setFrameOpen(false);
  phase(FramePhase::SceneChange);
  stepping_ = false;
}

// ---- systems

Camera* Engine::mainCamera() const {
  for (Camera* c : cameras_) {
    if (c->isMain && c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

std::vector<Camera*> Engine::cameras() const {
  return cameras_;
}

std::vector<Renderer*> Engine::renderers() const {
  return renderers_;
}

Image Engine::renderCameraToImage(Camera& camera, int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::error(msg::CameraRenderEmptySize, camera.name());
    return Image{};
  }
  // Set only around the backend's call; left in place, the size would also govern the camera's
  // later use on the screen.
  camera.setTargetSize(width, height);
  Image img = backend_->renderCamera(*this, camera, width, height);
  camera.clearTargetSize();
  return img;
}

}  // namespace eng
