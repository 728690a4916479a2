#include "platform/input/ui.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace eng {

// ---- layout

float UICanvas::scaleFactor() const {
  const float w = engine().playArea().w;
  return referenceWidth > 0 && w > 0 ? w / referenceWidth : 1.0f;
}

Rect UICanvas::canvasRect() const {
  const float s = scaleFactor();
  const Rect area = engine().playArea();
  return Rect{0, 0, area.w / s, area.h / s};
}

Rect UICanvas::windowRect() const {
  const float s = scaleFactor();
  const Rect area = engine().playArea();
  return Rect{-area.x / s, -area.y / s, static_cast<float>(engine().screenWidth()) / s,
              static_cast<float>(engine().screenHeight()) / s};
}

Vec2 UICanvas::origin() const {
  const Rect area = engine().playArea();
  return {area.x, area.y};
}

UICanvas* UIElement::canvas() const {
  for (GameObject* o = &gameObject(); o; o = o->parent()) {
    if (auto* c = o->getComponent<UICanvas>()) return c;
  }
  return nullptr;
}

Rect UIElement::rectInCanvas() const {
  if (coversWindow) {
    if (UICanvas* c = canvas()) return c->windowRect();
  }
  // The parent rectangle: the nearest UIElement above, else the canvas.
  Rect parentRect;
  bool found = false;
  for (GameObject* o = gameObject().parent(); o && !found; o = o->parent()) {
    if (o->getComponent<UICanvas>()) {
      parentRect = o->getComponent<UICanvas>()->canvasRect();
      found = true;
    } else if (auto* e = o->getComponent<UIElement>()) {
      parentRect = e->rectInCanvas();
      found = true;
    }
  }
  if (!found) {
    if (UICanvas* c = canvas()) parentRect = c->canvasRect();
  }
  const Vec3 lp = transform().localPosition();
  const Vec3 ls = transform().localScale();
  const float w = size.x * ls.x, h = size.y * ls.y;
  const float ax = parentRect.x + anchor.x * parentRect.w + lp.x;
  const float ay = parentRect.y + anchor.y * parentRect.h + lp.y;
  return Rect{ax - pivot.x * w, ay - pivot.y * h, w, h};
}

Rect UIElement::screenRect() const {
  UICanvas* c = canvas();
  const float s = c ? c->scaleFactor() : 1.0f;
  const Vec2 o = c ? c->origin() : Vec2{};
  Rect r = rectInCanvas();
  return Rect{o.x + r.x * s, o.y + r.y * s, r.w * s, r.h * s};
}

void UIProgressBar::setValue(float v) {
  value_ = clamp01(v);
}

void UIButton::click() {
  if (!interactable || !isActiveAndEnabled()) return;
  auto handlers = onClick;  // a handler may change the list
  for (auto& fn : handlers) {
    if (fn) fn();
  }
}

// ---- event system

void EventSystem::onCreate() {
  if (engine().ui().eventSystem() == nullptr) engine().ui().setEventSystem(this);
}

void EventSystem::onDestroy() {
  if (engine().ui().eventSystem() == this) engine().ui().setEventSystem(nullptr);
}

bool EventSystem::isPointerOverUI() const {
  Input& in = engine().input();
  return engine().ui().hitTest(in.pointerPosition()) != nullptr;
}

bool EventSystem::isPointerOverUI(int fingerId) const {
  Input& in = engine().input();
  for (const Touch& t : in.touches()) {
    if (t.fingerId == fingerId) return engine().ui().hitTest(t.position) != nullptr;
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
      if (!o->activeSelf()) continue;
      for (UIElement* e : o->getComponents<UIElement>()) {
        if (e->enabled()) out.push_back(e);
      }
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
  Input& in = engine_.input();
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
        if (o->getComponent<UICanvas>()) break;
      }
      if (button && button->isActiveAndEnabled() && button->interactable) {
        button->pressed_ = true;
        pressed_ = Weak<UIButton>(button);
        if (es) es->setSelected(&button->gameObject());
      }
    }
  }
  if (in.pointerUp()) {
    if (UIButton* b = pressed_.get()) {
      b->pressed_ = false;
      UIElement* hit = hitTest(in.pointerPosition());
      bool over = false;
      for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent()) {
        if (o == &b->gameObject()) {
          over = true;
          break;
        }
      }
      pressed_ = Weak<UIButton>();
      if (over) b->click();
    }
  }
}

}  // namespace eng
