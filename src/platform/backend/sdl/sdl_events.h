#pragma once
// SDL events to the engine's raw input events and window state.
//   - The left mouse button is the mouse pointer; mouse events SDL makes up from touches are
//     dropped (the finger events carry them), so a tap never arrives twice.
//   - Fingers are touches. Each finger down takes the lowest id no other finger holds (0, 1, ...)
//     and keeps it until it lifts, as on a phone.
//   - Escape (and the Android-style back key) is Key::Back; space is Key::Space; repeats ignored.
//   - F11 asks the window to switch full screen on or off (WindowState::fullscreenToggles).
//   - Positions become drawable pixels with the origin at the bottom-left: mouse events come in
//     window points, finger events as 0..1 of the window, both y down.

#include <SDL.h>

#include "platform/input/finger_ids.h"
#include "platform/input/input.h"

namespace eng::sdl {

struct WindowState {
  bool quit = false;
  bool minimized = false;
  bool hidden = false;
  int fullscreenToggles = 0;  // F11 presses not yet acted on
  bool away() const { return minimized || hidden; }
};

class EventTranslator {
 public:
  void setGeometry(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  void translate(const SDL_Event& event, Input& input, WindowState& window);

 private:
  Vec2 fromWindow(float x, float y) const;
  Vec2 fromNormalized(float x, float y) const;
  FingerIds fingers_;
  float windowW_ = 1, windowH_ = 1, drawableW_ = 1, drawableH_ = 1;
};

}  // namespace eng::sdl
