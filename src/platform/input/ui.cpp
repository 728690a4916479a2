/*
 * Routes the primary pointer's presses and releases to buttons and finds what lies under a screen
 * point. drawOrder() lists elements back to front, hitTest() walks that list from its end, and
 * step() uses the hit to arm a button on press and to decide about the click on release. pressed_
 * remembers the armed button between those frames. step() reads flags that Input::poll() sets, so
 * the poll has to come first in a frame.
 */
#include "platform/input/ui.h"

#include <algorithm>

#include "platform/core/log.h"

namespace eng {

void UIButton::click() {
  if (!interactable || !isActiveAndEnabled()) return;
  auto handlers = onClick;  // a handler may change the list
  for (auto& fn : handlers) {
    if (fn) fn();
  }
}

// ---- event system

void EventSystem::onCreate() {
  // The first event system to register keeps the place; a later one does not replace it, and
  // onDestroy() clears the place only for its holder.
  if (system_ && system_->eventSystem() == nullptr) system_->setEventSystem(this);
}

void EventSystem::onDestroy() {
  if (system_ && system_->eventSystem() == this) system_->setEventSystem(nullptr);
}

bool EventSystem::isPointerOverUI() const {
  return system_ && system_->hitTest(system_->input().pointerPosition()) != nullptr;
}

bool EventSystem::isPointerOverUI(int fingerId) const {
  if (!system_) return false;
  for (const Touch& t : system_->input().touches()) {
    if (t.fingerId == fingerId) return system_->hitTest(t.position) != nullptr;
  }
  return false;
}

// ---- the UI step

void UISystem::remove(const Component* c) {
  std::erase_if(elements_, [&](UIElement* e) { return e == c; });
}

std::vector<UIElement*> UISystem::drawOrder() const {
  // Canvases by sorting order (then creation); within a canvas, depth-first hierarchy order.
  std::vector<UICanvas*> canvases;
  for (UIElement* e : elements_) {
    UICanvas* c = e->canvas();
    if (c && std::find(canvases.begin(), canvases.end(), c) == canvases.end())
      canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(), [](UICanvas* a, UICanvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationIndex() < b->creationIndex();
  });
  std::vector<UIElement*> out;
  for (UICanvas* c : canvases) {
    if (!c->isActiveAndEnabled()) continue;
    std::vector<GameObject*> stack{&c->gameObject()};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      // Skips the whole subtree, because the children are never pushed.
      if (!o->activeSelf()) continue;
      for (UIElement* e : o->getComponents<UIElement>()) {
        if (e->enabled()) out.push_back(e);
      }
      // Pushed in reverse so that the first child is popped first and its subtree finishes before
      // the next sibling. Parents come before children, so a child draws over its parent and is
      // hit first.
      const auto& kids = o->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (!(*it)->getComponent<UICanvas>()) stack.push_back(*it);  // nested canvases sort alone
      }
    }
  }
  return out;
}

UIElement* UISystem::hitTest(Vec2 screen) const {
  std::vector<UIElement*> order = drawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    UIElement* e = *it;
    if (e->raycastTarget && e->isActiveAndEnabled() && e->screenRect().contains(screen)) return e;
  }
  return nullptr;
}

void UISystem::step() {
  Input& in = input_;
  pressOnUI_ = false;
  if (in.pointerDown()) {
    UIElement* hit = hitTest(in.pointerPosition());
    pressOnUI_ = hit != nullptr;
    EventSystem* es = eventSystem_.get();
    if (!hit) {
      if (es) es->setSelected(nullptr);
    } else {
      // The press goes to the first button at or above the element hit.
      UIButton* button = nullptr;
      for (GameObject* o = &hit->gameObject(); o && !button; o = o->parent()) {
        button = o->getComponent<UIButton>();
        // Checked after the button lookup, so a button on the canvas object itself is still found,
        // but none above it.
        if (o->getComponent<UICanvas>()) break;
      }
      // A press on a disabled button still counts as a press on UI, but arms nothing and leaves
      // the selection alone.
      if (button && button->isActiveAndEnabled() && button->interactable) {
        button->pressed_ = true;
        pressed_ = Weak<UIButton>(button);
        if (es) es->setSelected(&button->gameObject());
      }
    }
  }
  if (in.pointerUp()) {
    // The reference is weak: if the button was destroyed while held, the release does nothing.
    if (UIButton* b = pressed_.get()) {
      b->pressed_ = false;
      UIElement* hit = hitTest(in.pointerPosition());
      bool over = false;
      // Climbing from the hit lets a release over a child, such as a label on the button, count as
      // over the button.
      for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent()) {
        if (o == &b->gameObject()) {
          over = true;
          break;
        }
      }
      // Cleared before the handlers run, so they see the press as finished. click() checks
      // interactable again, so a button disabled while held does not fire.
      pressed_ = Weak<UIButton>();
      if (over) b->click();
    }
  }
}

}  // namespace eng
