#pragma once
// The engine: objects and scenes, the frame loop, time, and the systems the game calls.
//
// The frame, in this order (step(dt)):
//   0. start handlers of components that became active since the last frame, in creation order
//   1. input is polled (backend events and scripted events); when the screen's size changed,
//      every finger and the mouse are lifted where they were
//   2. UI: button presses and clicks; a press outside every UI element clears the selection
//   3. world pointer: the topmost enabled 2D collider under a new press gets onPointerDown; the
//      object that got the down gets onPointerUp when that press ends, wherever it ends; a press
//      that began on UI does not reach the world
//   4. every-frame handlers, in creation order
//   5. timed calls and routines that are due
//   6. tweens advance
//   7. physics: trigger enter / exit for overlaps that began or ended
//   8. animators, particles and audio advance
//   9. render
//  10. destroyed objects go; a requested scene change takes effect: the old scene's objects are
//      destroyed (their timed calls, routines and tweens with them) except those kept across
//      scenes; the new scene is built, then its components are created and enabled.
//
// Time: game time advances by dt × time scale, unscaled time by dt; the frame count always
// advances. step(dt) is the only clock: tests and the autoplay step by hand.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "platform/core/object_host.h"
#include "platform/core/random.h"
#include "platform/engine/backend.h"
#include "platform/engine/scheduler.h"
#include "platform/input/input.h"
#include "platform/input/ui.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen_view.h"
#include "platform/services/services.h"
#include "platform/tween/tween.h"

namespace eng {

class Renderer;
class ParticleSystem;
class Animator;

// The phases of a frame, in the order step(dt) runs them (the list above); the phase observer
// hears each one as it ends.
enum class FramePhase {
  Starts,
  Input,
  UI,
  WorldPointer,
  EveryFrame,
  TimedWork,
  Tweens,
  Physics,
  AnimationAndAudio,
  Render,
  SceneChange,
};
inline constexpr int kFramePhaseCount = static_cast<int>(FramePhase::SceneChange) + 1;

// The engine is the host of its objects and the screen of its cameras (privately: game code
// reaches the objects' side through the objects, the screen through the calls below).
class Engine : private ObjectHost, private ScreenView {
 public:
  // The caller picks the backend (the game's main, the browser's app, a test's fixture;
  // HeadlessEngine picks the null one); it must not be null. Services not given fall back to
  // their headless defaults.
  explicit Engine(std::unique_ptr<Backend> backend, ServiceSet services = {});
  virtual ~Engine();  // HeadlessEngine and other engines on a chosen backend derive from it
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- scenes
  using SceneBuilder = std::function<void(Engine&)>;
  void registerScene(int number, SceneBuilder builder);
  bool hasScene(int number) const { return builders_.count(number) != 0; }
  // Requests a scene change at the end of the current frame; an unregistered number is logged
  // as an error and ignored. The last request of a frame wins.
  void loadScene(int number);
  // Builds and starts a scene now (program start, tests); the current scene is torn down first.
  // Refused (an error in the log) while a frame runs: a handler asks with loadScene instead.
  void startScene(int number);
  int currentScene() const { return currentScene_; }
  int requestedScene() const { return requestedScene_; }
  int sceneLoads() const { return sceneLoads_; }

  // ---- objects
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Destroys the object and its children at the end of the frame.
  void destroy(GameObject& object);
  // The first active object with this name, in creation order; null when none.
  GameObject* find(std::string_view name) const;
  // Every live object, in creation order (inactive ones included).
  std::vector<GameObject*> objects() const;
  template <class T>
  T* findComponent() const {  // first live component of the type, active or not
    for (Component* c : components_) {
      if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed_) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (Component* c : components_) {
      if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed_) out.push_back(t);
    }
    return out;
  }

  // ---- the loop
  // Runs one frame of dt seconds. A step asked for while a frame runs (from a handler) is
  // refused with an error in the log: frames never nest.
  void step(float dt);
  // Frame-phase observer for benchmarks and tests: called as each phase of a frame ends.
  void setPhaseObserver(std::function<void(FramePhase phase)> observer) {
    phaseObserver_ = std::move(observer);
  }

  // ---- time
  float time() const { return static_cast<float>(gameTime_); }
  double timeExact() const { return gameTime_; }
  float deltaTime() const { return deltaTime_; }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  std::uint64_t frameCount() const { return frameCount_; }

  // ---- systems
  Input& input() { return input_; }
  UISystem& ui() { return ui_; }
  Physics& physics() { return physics_; }
  TweenSystem& tweens() { return tweens_; }
  Scheduler& scheduler() { return scheduler_; }
  AudioListener& listener() { return listener_; }
  Random& random() override { return random_; }
  Backend& backend() { return *backend_; }
  ServiceSet& services() { return services_; }
  // The first active main camera; null when the scene has none.
  Camera* mainCamera() const;
  std::vector<Camera*> cameras() const;
  std::vector<Renderer*> renderers() const;  // live renderers in creation order
  const std::vector<AudioSource*>& audioSources() const { return audioSources_; }
  std::vector<ParticleSystem*> particleSystems() const { return particles_; }
  int screenWidth() const { return backend_->screenWidth(); }
  int screenHeight() const { return backend_->screenHeight(); }
  // The play area: the rectangle of the screen (pixels) that the game is laid out in. UI
  // canvases scale to it and cameras are fitted to it; outside it only backgrounds and popup
  // backdrops are drawn. It is the whole screen unless the game sets an aspect range.
  Rect playArea() const {
    return playAreaOf(screenWidth(), screenHeight(), narrowestPlayAspect_, widestPlayAspect_);
  }
  // The shapes (width / height) the game's art is drawn for; kept until set again.
  void setPlayAspectRange(float narrowest, float widest);
  // The largest rectangle of a width × height screen whose aspect lies in the range, centred,
  // in whole pixels. A screen of such a shape is its own play area; a wider one gets bars at the
  // sides, a taller one bars above and below.
  static Rect playAreaOf(int width, int height, float narrowest, float widest);
  float screenDpi() const { return backend_->screenDpi(); }

  // Renders one camera into a picture of the given size (capture camera).
  Image renderCameraToImage(Camera& camera, int width, int height);
  Image captureScreen() { return backend_->readScreen(*this); }

  // Quit was requested (by the game or the window).
  bool quitRequested() const { return quitRequested_; }
  void requestQuit() { quitRequested_ = true; }

  // True from the moment a scene's components are created until the scene is torn down.
  bool sceneLive() const { return sceneLive_; }

 private:
  // ---- the objects' side (ObjectHost)
  void componentAttached(Component& c) override;
  void activeChanged(GameObject& object, bool wasActiveInHierarchy) override;
  void enabledChanged(Component& c) override;
  void callLater(Component& owner, std::string_view operation, float delaySeconds,
                 bool unscaled) override;
  void cancelCalls(const Component& owner, std::string_view operation) override;
  bool isCallPending(const Component& owner, std::string_view operation) const override;
  std::uint64_t startRoutine(Component& owner, std::vector<Component::RoutineStep> steps,
                             bool unscaled) override;
  void stopRoutine(std::uint64_t id) override;

  // ---- the cameras' side (ScreenView)
  int viewWidth() const override { return screenWidth(); }
  int viewHeight() const override { return screenHeight(); }
  Rect viewPlayArea() const override { return playArea(); }

  void phase(FramePhase ended);
  void runStarts();
  void liftTouchesOnResize();
  void worldPointer();
  void everyFrame();
  void flushDestroyed();
  void changeScene();
  void teardown(bool keepSurvivors);
  void activateNewScene();
  void activate(Component& c);
  void deactivate(Component& c);
  void destroyNow(GameObject& o);
  void forget(Component& c);

  std::unique_ptr<Backend> backend_;
  ServiceSet services_;
  Input input_;
  UISystem ui_;
  Physics physics_;
  TweenSystem tweens_;
  Scheduler scheduler_;
  AudioListener listener_;
  Random random_;

  std::map<int, SceneBuilder> builders_;
  int currentScene_ = -1;
  int requestedScene_ = -1;
  int sceneLoads_ = 0;
  bool sceneLive_ = false;
  bool stepping_ = false;  // inside step(): the world is not rebuilt or stepped again

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order
  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<ParticleSystem*> particles_;
  std::vector<Animator*> animators_;
  std::vector<AudioSource*> audioSources_;
  std::vector<GameObject*> pendingDestroy_;
  std::uint64_t nextCreationIndex_ = 1;
  Weak<GameObject> pointerTarget_;
  std::function<void(FramePhase)> phaseObserver_;

  double gameTime_ = 0, unscaledTime_ = 0;
  float deltaTime_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  std::uint64_t frameCount_ = 0;
  bool quitRequested_ = false;
  float narrowestPlayAspect_ = 0, widestPlayAspect_ = 0;  // 0: any shape
  int lastScreenWidth_ = 0, lastScreenHeight_ = 0;
};

}  // namespace eng
