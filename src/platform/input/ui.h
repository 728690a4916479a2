#pragma once
// Screen-space UI.
//
// A UICanvas on an object lays out the UI elements below it in canvas units: the canvas covers the
// play area (Engine::playArea, the portrait part of the screen the game is laid out in), is
// `referenceWidth` units wide and as tall as the play area's aspect gives, and one unit is play
// area width / referenceWidth pixels. So the UI scales with the play area, never with the
// window's width alone, and keeps its place in any window shape. An element that `coversWindow`
// (backgrounds, popup backdrops) fills the whole window instead. Each UIElement is placed relative
// to its parent element's rectangle: `anchor` (0..1) picks the point in the parent rectangle, the
// transform's local position (x, y) offsets from it in canvas units, `size` × the local scale is
// its size and `pivot` (0..1) is the point of the element that sits there. Rotation is not used by
// UI.
//
// UI draws after the world, canvas by canvas (sortingOrder), elements in hierarchy order
// (parents before children, children in order). Hit testing takes the topmost element whose
// `raycastTarget` is set. A press on a UI element never reaches world colliders. Buttons fire
// their click when a press that began on them is released over them while interactable; a press
// on a button selects it; a press outside every UI element clears the selection.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/texture.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class UICanvas : public Component {
 public:
  float referenceWidth = 540;
  int sortingOrder = 0;
  float scaleFactor() const;  // screen pixels per canvas unit
  Rect canvasRect() const;    // the play area in canvas units, origin bottom-left
  Rect windowRect() const;    // the whole window in canvas units (same origin; x, y <= 0)
  Vec2 origin() const;        // the screen pixel of canvas point (0, 0)
};

class UIElement : public Component {
 public:
  Vec2 anchor{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100, 100};
  bool raycastTarget = false;
  // Fills the canvas's whole window, whatever the anchor, offset and size (a backdrop that must
  // reach the window's edges beside and above the play area).
  bool coversWindow = false;

  UICanvas* canvas() const;
  Rect rectInCanvas() const;  // canvas units
  Rect screenRect() const;    // screen pixels
  bool isVisible() const { return isActiveAndEnabled(); }
};

// A UI element with a colour (image, text, bar).
class UIGraphic : public UIElement {
 public:
  UIGraphic() { raycastTarget = true; }
  Color color;
};

class UIImage : public UIGraphic {
 public:
  Sprite sprite;  // an invalid sprite draws a plain rectangle in `color`
  bool preserveAspect = false;
};

enum class TextAlign { Left, Center, Right };

class UIText : public UIGraphic {
 public:
  UIText() { raycastTarget = false; }
  std::string text;
  float fontSize = 32;  // canvas units
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

// A horizontal bar filling from the left; value is kept in 0..1.
class UIProgressBar : public UIGraphic {
 public:
  UIProgressBar() { raycastTarget = false; }
  float value() const { return value_; }
  void setValue(float v);
  Color fillColor{0.3f, 0.8f, 0.4f, 1};
  Sprite backgroundSprite, fillSprite;

 private:
  float value_ = 0;
};

// Makes its object's UIElement clickable.
class UIButton : public Component {
 public:
  bool interactable = true;
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.7f};
  std::vector<std::function<void()>> onClick;
  void addOnClick(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
  // Fires the click as a press would (tests of handlers; scripted play presses instead).
  void click();
  UIElement* element() const { return gameObject().getComponent<UIElement>(); }
  bool isPressed() const { return pressed_; }

 private:
  friend class UISystem;
  bool pressed_ = false;
};

// The scene's event system object: which UI element is selected, whether a pointer is over UI.
class EventSystem : public Component {
 public:
  bool isPointerOverUI() const;
  bool isPointerOverUI(int fingerId) const;
  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* o) { selected_ = Weak<GameObject>(o); }

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  Weak<GameObject> selected_;
};

// The UI step of the frame, run by the engine.
class Engine;
class UISystem {
 public:
  // Topmost raycast-target UI element at a screen point, or null.
  UIElement* hitTest(Vec2 screen) const;
  // UI elements in draw order (for renderers and hit tests).
  std::vector<UIElement*> drawOrder() const;
  EventSystem* eventSystem() const { return eventSystem_.get(); }
  void setEventSystem(EventSystem* e) { eventSystem_ = Weak<EventSystem>(e); }
  // Handles this frame's presses and releases; returns true when this frame's press began on UI.
  void step();
  bool pressBeganOnUI() const { return pressOnUI_; }

  explicit UISystem(Engine& engine) : engine_(engine) {}
  void add(UIElement* e) { elements_.push_back(e); }
  void remove(const Component* c);

 private:
  Engine& engine_;
  std::vector<UIElement*> elements_;
  Weak<EventSystem> eventSystem_;
  Weak<UIButton> pressed_;
  bool pressOnUI_ = false;
};

}  // namespace eng
