#pragma once
// Input, derived once per frame in the core from raw backend (or scripted) events.
//
// Screen positions are pixels, origin bottom-left, y up. Touches carry a finger id, a phase and a
// position. The primary pointer is the mouse, or the first finger when fingers are down; a mouse
// press with no finger down also appears as touch 0, so touch-reading code works with a mouse.
// With multi-touch off (the game's setting) only the first finger down exists until it lifts.
//
// Raw events of one frame are applied in order; a second press or release of the same finger in
// the same frame waits for the next frame, so a scripted down + up shows both phases.

#include <deque>
#include <vector>

#include "platform/core/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class Key { Back, Space };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 deltaPosition{};
};

struct RawInputEvent {
  enum class Type { FingerDown, FingerMove, FingerUp, MouseDown, MouseMove, MouseUp, KeyDown };
  Type type = Type::MouseMove;
  int fingerId = 0;
  Vec2 position{};
  Key key = Key::Back;
};

class Input {
 public:
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The touch at index 0 .. touchCount() - 1; out of range gives a default touch.
  Touch touch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  bool pointerDown() const { return pointerDown_; }  // went down this frame
  bool pointerHeld() const { return pointerHeld_; }  // down now (also the frame it went down)
  bool pointerUp() const { return pointerUp_; }      // went up this frame
  Vec2 pointerPosition() const { return pointerPos_; }

  bool keyDown(Key key) const;  // pressed this frame

  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

  // Engine / backend side.
  void push(const RawInputEvent& e) { queue_.push_back(e); }
  // Builds this frame's state from the queued events.
  void poll();
  bool hasQueuedEvents() const { return !queue_.empty(); }

 private:
  struct Finger {
    int id;
    Vec2 pos;
    Vec2 lastPos;
    bool down;   // still down
    bool began;  // went down this frame
    bool ended;  // went up this frame
    bool moved;
  };
  std::deque<RawInputEvent> queue_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::vector<Key> keys_;
  bool mouseDown_ = false;
  Vec2 mousePos_{};
  Vec2 lastMousePos_{};
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  Vec2 pointerPos_{};
  bool multiTouch_ = true;
};

}  // namespace eng
