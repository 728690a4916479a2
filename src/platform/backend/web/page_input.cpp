/*
 * Filters page events and queues them as raw input until drainInto empties the queue into the
 * engine. Pointer events pass through push, which converts their position with the geometry held
 * at that moment, so a later setGeometry leaves waiting events as they are. The held fingers and
 * mouseHeld_ decide which presses and releases get in.
 */
#include "platform/backend/web/page_input.h"

namespace eng::web {

void PageInput::push(RawInputEvent::Type type, int fingerId, double x, double y) {
  RawInputEvent e;
  e.type = type;
  e.fingerId = fingerId;
  e.position = geometry_.toScreen(x, y);
  pending_.push_back(e);
}

void PageInput::touchesStarted(const std::vector<PageTouch>& changed) {
  for (const PageTouch& t : changed) {
    if (fingers_.find(t.identifier) >= 0) continue;  // already down: the browser repeated itself
    push(RawInputEvent::Type::FingerDown, fingers_.press(t.identifier), t.x, t.y);
  }
}

void PageInput::touchesMoved(const std::vector<PageTouch>& changed) {
  for (const PageTouch& t : changed) {
    const int id = fingers_.find(t.identifier);
    if (id >= 0) push(RawInputEvent::Type::FingerMove, id, t.x, t.y);
  }
}

void PageInput::touchesEnded(const std::vector<PageTouch>& changed) {
  for (const PageTouch& t : changed) {
    // Lifting frees the id, yet the up event still carries it.
    const int id = fingers_.lift(t.identifier);
    if (id >= 0) push(RawInputEvent::Type::FingerUp, id, t.x, t.y);
  }
}

void PageInput::mouseDown(int button, double x, double y) {
  if (button != 0 || mouseHeld_) return;
  mouseHeld_ = true;
  push(RawInputEvent::Type::MouseDown, 0, x, y);
}

void PageInput::mouseMoved(double x, double y) {
  // Moves are queued with the button up as well.
  push(RawInputEvent::Type::MouseMove, 0, x, y);
}

void PageInput::mouseUp(int button, double x, double y) {
  // A release whose press was never queued is dropped, so each MouseUp has its MouseDown.
  if (button != 0 || !mouseHeld_) return;
  mouseHeld_ = false;
  push(RawInputEvent::Type::MouseUp, 0, x, y);
}

bool PageInput::keyDown(std::string_view key, bool repeat) {
  Key k;
  if (key == "Escape") {
    k = Key::Back;
  } else if (key == " ") {
    k = Key::Space;
  } else {
    return false;
  }
  if (!repeat) {
    RawInputEvent e;
    e.type = RawInputEvent::Type::KeyDown;
    e.key = k;
    pending_.push_back(e);
  }
  // A repeat queues nothing but is still claimed, so the browser does not act on a held key.
  return true;
}

void PageInput::backGesture() {
  RawInputEvent e;
  e.type = RawInputEvent::Type::KeyDown;
  e.key = Key::Back;
  pending_.push_back(e);
}

void PageInput::drainInto(Input& input) {
  for (const RawInputEvent& e : pending_) input.push(e);
  pending_.clear();
}

}  // namespace eng::web
