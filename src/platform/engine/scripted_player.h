#pragma once
// The scripted player of tests and the autoplay: finds objects by name in the running scene,
// taps, presses, drags and lifts one finger at their screen points through `InputScript`, and
// steps the real frame loop while it waits. Everything reaches the game as a finger would.
//
// Time has one meaning here: `seconds(s)` and every timeout step whole frames of `kFrame` until
// at least s seconds have passed on the frames' own (unscaled) clock. At time scale 1 that is the
// same game time; a paused game (time scale 0) still moves on instead of waiting for ever.

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/input_script.h"

namespace eng {

class ScriptedPlayer {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  // How far (world units) the finger moves a frame when dragged.
  static constexpr float kDragStep = 0.15f;

  explicit ScriptedPlayer(Engine& engine) : engine_(engine), input_(engine) {}

  Engine& engine() const { return engine_; }
  // The raw events under the player, for touches at screen points and extra fingers.
  InputScript& input() { return input_; }

  // Called with a sentence when a tap, press or drag cannot find its object on screen (tests
  // turn it into a failure); the call itself returns false. None by default.
  void onMiss(std::function<void(const std::string&)> report) { onMiss_ = std::move(report); }
  // Runs before every frame the player steps (work a test must let finish first); none by default.
  void beforeEachFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

  // ---- what the scene holds
  // The newest live object of that name, shown or hidden; null when there is none.
  GameObject* object(const std::string& name) const;
  // The newest shown object of that name; null when none is shown.
  GameObject* shownObject(const std::string& name) const;
  bool shown(const std::string& name) const { return shownObject(name) != nullptr; }
  // Where a touch meets the object (`InputScript::screenPointOf`); false when it is hidden or
  // off the screen.
  bool screenPointOf(const GameObject& object, Vec2& out) const;
  Vec2 worldToScreen(Vec3 world) const { return input_.worldToScreen(world); }

  // ---- time
  // Steps `n` frames of `dt` seconds.
  void frames(int n, float dt = kFrame);
  // Steps whole frames until at least `s` seconds have passed (see the top of this file).
  void seconds(float s);
  // Frames the player steps for `s` seconds: the fewest whose time reaches s (0 for s <= 0).
  static int framesFor(float s);
  // Steps frames until `done` holds, at most `timeoutSeconds` of them; false when it never did
  // (or the game asked to quit).
  bool waitFor(const std::function<bool()>& done, float timeoutSeconds);
  bool waitForScene(int scene, float timeoutSeconds);
  bool waitForShown(const std::string& name, float timeoutSeconds);

  // ---- the finger (finger 0) and the keys
  // Down and up on the object of that name a finger would touch, a frame each: the newest shown
  // one that takes touches (a UI element or a 2D collider), else the newest shown one.
  bool tap(const std::string& name);
  bool tap(const GameObject& object);
  // Puts the finger down on the object (chosen as for a tap) and holds it there (one frame).
  bool press(const std::string& name);
  bool press(const GameObject& object);
  // Moves the held finger to a world point in one jump (one frame).
  void moveTo(Vec3 world);
  // Slides the held finger in a straight line to a world point, at most `step` world units a
  // frame; `stop` (checked before every frame) ends the slide early.
  void dragTo(Vec3 world, float step = kDragStep, const std::function<bool()>& stop = nullptr);
  // Slides the held finger from one world point to another in `frames` equal steps, one a frame.
  void glide(Vec3 from, Vec3 to, int frames);
  // Slides it to the middle of what a touch meets on the object (its collider, else its position).
  bool dragTo(const GameObject& object, float step = kDragStep);
  bool dragToObject(const std::string& name, float step = kDragStep);
  // Lifts the held finger where it is (one frame).
  void lift();
  // Where the finger is (or was last), in screen pixels.
  Vec2 fingerAt() const { return held_; }
  // A key press and one frame.
  void pressKey(Key key);

 private:
  GameObject* touchTarget(const std::string& name) const;
  bool miss(const std::string& why) const;
  void step(float dt);

  Engine& engine_;
  InputScript input_;
  Vec2 held_{};
  std::function<void(const std::string&)> onMiss_;
  std::function<void()> beforeFrame_;
};

}  // namespace eng
