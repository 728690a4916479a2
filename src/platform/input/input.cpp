/*
 * Turns queued raw events into one frame's touches, keys and primary pointer. poll() resets the
 * per-frame flags, applies events from the front of the queue until it is empty or one has to
 * wait, then derives touches_ and the pointer from the fingers and the mouse. The getters only
 * read that result, so it holds still until the next poll.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace eng {

Touch Input::touch(int index) const {
  if (index < 0 || index >= touchCount()) return Touch{};
  return touches_[static_cast<std::size_t>(index)];
}

bool Input::keyDown(Key key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::poll() {
  // Forget fingers that lifted last frame; start this frame's flags afresh.
  std::erase_if(fingers_, [](const Finger& f) { return !f.down; });
  for (Finger& f : fingers_) {
    f.began = f.ended = f.moved = false;
    f.lastPos = f.pos;
  }
  keys_.clear();
  const bool mouseWasDown = mouseDown_;
  bool mouseChanged = false;

  auto findFinger = [&](int id) -> Finger* {
    for (Finger& f : fingers_) {
      if (f.id == id) return &f;
    }
    return nullptr;
  };

  while (!queue_.empty()) {
    const RawInputEvent e = queue_.front();
    using T = RawInputEvent::Type;
    if (e.type == T::FingerDown || e.type == T::FingerUp) {
      Finger* f = findFinger(e.fingerId);
      // Breaking leaves this event and all behind it queued, which keeps their order. Down, up,
      // down of one finger thus spreads over three polls: Began, Ended, Began.
      if (f && (f->began || f->ended)) break;  // second change of this finger: next frame
      if (e.type == T::FingerDown) {
        if (f) {  // a down for a finger already down: treat as a move
          f->pos = e.position;
          f->moved = true;
        } else {
          // A finger refused here is never stored, so its later moves and its lift find nothing
          // and have no effect.
          if (multiTouch_ || fingers_.empty()) {
            fingers_.push_back(
                Finger{e.fingerId, e.position, e.position, true, true, false, false});
          }
        }
      } else if (f) {
        f->pos = e.position;
        // The finger stays in the list for this frame so that Ended can be reported; the next poll
        // erases it.
        f->down = false;
        f->ended = true;
      }
    } else if (e.type == T::FingerMove) {
      if (Finger* f = findFinger(e.fingerId)) {
        if (f->pos.x != e.position.x || f->pos.y != e.position.y) f->moved = true;
        f->pos = e.position;
      }
    } else if (e.type == T::MouseDown || e.type == T::MouseUp) {
      // One button change a frame, as with fingers; otherwise a quick click would leave mouseDown_
      // as it was and go unseen.
      if (mouseChanged) break;
      const bool down = e.type == T::MouseDown;
      mousePos_ = e.position;
      if (down != mouseDown_) {
        mouseDown_ = down;
        mouseChanged = true;
      }
    } else if (e.type == T::MouseMove) {
      mousePos_ = e.position;
    } else if (e.type == T::KeyDown) {
      keys_.push_back(e.key);
    }
    queue_.pop_front();
  }

  // Touches: real fingers in the order they went down; the mouse stands in as finger 0 when no
  // finger is down.
  touches_.clear();
  const bool anyFinger = !fingers_.empty();
  for (const Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.pos;
    t.deltaPosition = f.pos - f.lastPos;
    // The order decides when several flags are set: a finger that lands and moves in one frame
    // reports Began, with the movement in deltaPosition.
    t.phase = f.began   ? TouchPhase::Began
              : f.ended ? TouchPhase::Ended
              : f.moved ? TouchPhase::Moved
                        : TouchPhase::Stationary;
    touches_.push_back(t);
  }
  const bool mouseWentDown = mouseDown_ && !mouseWasDown;
  const bool mouseWentUp = !mouseDown_ && mouseWasDown;
  if (!anyFinger && (mouseDown_ || mouseWentUp)) {
    Touch t;
    t.fingerId = 0;
    t.position = mousePos_;
    t.deltaPosition = mousePos_ - lastMousePos_;
    t.phase = mouseWentDown                                        ? TouchPhase::Began
              : mouseWentUp                                        ? TouchPhase::Ended
              : (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved
                                                                   : TouchPhase::Stationary;
    touches_.push_back(t);
  }

  // The primary pointer follows the first finger while one is down (or just lifted), else the
  // mouse.
  const Finger* first = fingers_.empty() ? nullptr : &fingers_.front();
  // When the first finger lifts and a second stays down, the next poll makes the second one the
  // pointer: held, but without a new pointerDown_.
  if (first) {
    pointerDown_ = first->began;
    pointerUp_ = first->ended;
    pointerHeld_ = first->down;
    pointerPos_ = first->pos;
  } else {
    pointerDown_ = mouseWentDown;
    pointerUp_ = mouseWentUp;
    pointerHeld_ = mouseDown_;
    pointerPos_ = mousePos_;
  }
  // Must come after the mouse touch above, whose delta is measured from the previous frame's
  // position.
  lastMousePos_ = mousePos_;
}

}  // namespace eng
