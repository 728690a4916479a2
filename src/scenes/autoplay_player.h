#pragma once
// The autoplay's hand: finds objects by name in the running scene, touches and drags at their
// screen positions through scripted input, and steps the frame loop while it waits for what
// the game shows next. Waits are bounded in frames, so a stuck game fails instead of hanging.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine.h"

namespace content {

class AutoplayPlayer {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit AutoplayPlayer(eng::Engine& engine) : engine_(engine), input_(engine) {}

  eng::Engine& engine() { return engine_; }

  // The newest shown object of that name; null when none is shown.
  eng::GameObject* find(const std::string& name) const;
  bool shown(const std::string& name) const { return find(name) != nullptr; }
  // Where a touch meets the object: the centre of its UI rectangle, or of its 2D collider, or
  // its position seen by the main camera. False when it is not shown or not on screen.
  bool screenOf(const std::string& name, eng::Vec2& out) const;

  void frames(int n);
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
  // Steps frames until `done` holds, at most `limitSeconds` of frames; false when it never did.
  bool waitFor(const std::function<bool()>& done, float limitSeconds);
  bool waitForScene(int scene, float limitSeconds);
  bool waitForShown(const std::string& name, float limitSeconds);

  // A tap (down and up) on the named object; false when it is not on screen.
  bool tap(const std::string& name);
  void pressKey(eng::Key key);
  // Puts the finger down on the named object and keeps it there.
  bool press(const std::string& name);
  // Slides the held finger in a straight line to a world point, at most `step` world units a
  // frame; `stop` (checked every frame) ends the slide early.
  void dragTo(eng::Vec3 world, float step = 0.15f, const std::function<bool()>& stop = nullptr);
  bool dragToObject(const std::string& name, float step = 0.15f);
  void lift();

  // Saves what the screen shows as `file`; false when it could not be written.
  bool screenshot(const std::filesystem::path& file);

 private:
  eng::Engine& engine_;
  eng::InputScript input_;
  eng::Vec2 held_{};
};

}  // namespace content
