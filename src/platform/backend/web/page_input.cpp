#include "platform/backend/web/page_input.h"

#include <algorithm>

namespace eng::web {

int PageInput::fingerFor(long identifier) const {
  for (const Finger& f : fingers_) {
    if (f.identifier == identifier) return f.id;
  }
  return -1;
}

void PageInput::push(RawInputEvent::Type type, int fingerId, double x, double y) {
  RawInputEvent e;
  e.type = type;
  e.fingerId = fingerId;
  e.position = geometry_.toScreen(x, y);
  pending_.push_back(e);
}

void PageInput::touchesStarted(const std::vector<PageTouch>& changed) {
  for (const PageTouch& t : changed) {
    if (fingerFor(t.identifier) >= 0) continue;  // already down: the browser repeated itself
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const Finger& f) { return f.id == id; })) {
      ++id;
    }
    fingers_.push_back({t.identifier, id});
    push(RawInputEvent::Type::FingerDown, id, t.x, t.y);
  }
}

void PageInput::touchesMoved(const std::vector<PageTouch>& changed) {
  for (const PageTouch& t : changed) {
    const int id = fingerFor(t.identifier);
    if (id >= 0) push(RawInputEvent::Type::FingerMove, id, t.x, t.y);
  }
}

void PageInput::touchesEnded(const std::vector<PageTouch>& changed) {
  for (const PageTouch& t : changed) {
    const int id = fingerFor(t.identifier);
    if (id < 0) continue;
    push(RawInputEvent::Type::FingerUp, id, t.x, t.y);
    std::erase_if(fingers_, [&](const Finger& f) { return f.identifier == t.identifier; });
  }
}

void PageInput::mouseDown(int button, double x, double y) {
  if (button != 0 || mouseHeld_) return;
  mouseHeld_ = true;
  push(RawInputEvent::Type::MouseDown, 0, x, y);
}

void PageInput::mouseMoved(double x, double y) {
  push(RawInputEvent::Type::MouseMove, 0, x, y);
}

void PageInput::mouseUp(int button, double x, double y) {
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
