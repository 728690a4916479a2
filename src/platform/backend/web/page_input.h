#pragma once
// Page events (touches, the mouse, keys, the browser's back gesture) as the engine's raw input
// events. Events arrive from the browser between frames; they wait here, in order, until the
// backend's poll hands them to the engine at the start of the next frame.
//   - Touches keep their browser identifiers apart: each new finger takes the lowest engine
//     finger id no other finger holds (0, 1, ...) and keeps it until it lifts or is cancelled,
//     as on a phone. Events for fingers that are not held are dropped.
//   - The main mouse button is the mouse pointer; other buttons are ignored.
//   - Escape is Key::Back, the space bar Key::Space; key repeats are ignored.
//   - Positions are CSS pixels from the canvas's top-left, turned into canvas pixels with the
//     origin at the bottom-left.

#include <string_view>
#include <vector>

#include "platform/backend/web/canvas_geometry.h"
#include "platform/input/finger_ids.h"
#include "platform/input/input.h"

namespace eng::web {

struct PageTouch {
  long identifier = 0;  // the browser's touch identifier
  double x = 0, y = 0;  // CSS pixels from the canvas's top-left
};

class PageInput {
 public:
  void setGeometry(const CanvasGeometry& geometry) { geometry_ = geometry; }
  const CanvasGeometry& geometry() const { return geometry_; }

  // The changed touches of one touch event.
  void touchesStarted(const std::vector<PageTouch>& changed);
  void touchesMoved(const std::vector<PageTouch>& changed);
  // A touch that ends and one the browser cancels both lift the finger.
  void touchesEnded(const std::vector<PageTouch>& changed);

  // `button` is the DOM button number: 0 is the main button.
  void mouseDown(int button, double x, double y);
  void mouseMoved(double x, double y);
  void mouseUp(int button, double x, double y);

  // A key press by its DOM key name ("Escape", " "). True when the game takes the key (the page
  // then keeps the browser from acting on it).
  bool keyDown(std::string_view key, bool repeat);
  // The player went back in the page's history (the back button or gesture).
  void backGesture();

  // Hands every waiting event to `input`, oldest first.
  void drainInto(Input& input);
  const std::vector<RawInputEvent>& pending() const { return pending_; }
  int fingersDown() const { return fingers_.held(); }

 private:
  void push(RawInputEvent::Type type, int fingerId, double x, double y);

  CanvasGeometry geometry_;
  FingerIds fingers_;
  std::vector<RawInputEvent> pending_;
  bool mouseHeld_ = false;
};

}  // namespace eng::web
