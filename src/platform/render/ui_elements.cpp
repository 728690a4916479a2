/*
 * Turns anchors, pivots and sizes into rectangles, first in canvas units and then in screen
 * pixels. The canvas works at one scale over one area, the play area or the whole window, and its
 * methods agree because they all make that choice through coversWindowAtMinScale. An element
 * climbs its parents for the rectangle it sits in, and screenRect applies the canvas's scale and
 * origin last.
 */
#include "platform/render/ui_elements.h"

namespace eng {

namespace {

// The play area of the canvas's screen; empty before the canvas is attached.
Rect playAreaOf(const ScreenView* screen) {
  return screen ? screen->viewPlayArea() : Rect{};
}

Rect windowOf(const ScreenView* screen) {
  return screen ? Rect{0, 0, static_cast<float>(screen->viewWidth()),
                       static_cast<float>(screen->viewHeight())}
                : Rect{};
}

float playAreaScale(const ScreenView* screen, float referenceWidth) {
  const float w = playAreaOf(screen).w;
  // Without a usable width the scale is 1, so callers can divide by it.
  return referenceWidth > 0 && w > 0 ? w / referenceWidth : 1.0f;
}

}  // namespace

bool UICanvas::coversWindowAtMinScale() const {
  // With referenceWidth 540, minScale 0.6 and minScaleAspect 1, an 800 by 360 window with a 270
  // wide play area has scale 0.5, so the canvas covers the window.
  const Rect window = windowOf(screen_);
  return minScale > 0 && playAreaOf(screen_).w > 0 && window.w >= minScaleAspect * window.h &&
         playAreaScale(screen_, referenceWidth) < minScale;
}

float UICanvas::scaleFactor() const {
  return coversWindowAtMinScale() ? minScale : playAreaScale(screen_, referenceWidth);
}

Rect UICanvas::canvasRect() const {
  const float s = scaleFactor();
  const Rect area = coversWindowAtMinScale() ? windowOf(screen_) : playAreaOf(screen_);
  return Rect{0, 0, area.w / s, area.h / s};
}

Rect UICanvas::windowRect() const {
  const float s = scaleFactor();
  const Vec2 o = origin();
  const Rect window = windowOf(screen_);
  return Rect{-o.x / s, -o.y / s, window.w / s, window.h / s};
}

Vec2 UICanvas::origin() const {
  const Rect area = coversWindowAtMinScale() ? windowOf(screen_) : playAreaOf(screen_);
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
    // An object with both a canvas and an element counts as the canvas, which ends the climb.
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
  // In a 540 wide parent at x 0, anchor 0.5 and offset 10 give 280; a 100 wide element with pivot
  // 0.5 then starts at 230.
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

}  // namespace eng
