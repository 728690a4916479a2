#pragma once
// The UI's input side: buttons, the event system and the UI step that hit-tests presses against
// the elements (platform/render/ui_elements.h). Hit testing takes the topmost element whose
// `raycastTarget` is set. A press on a UI element never reaches world colliders. Buttons fire
// their click when a press that began on them is released over them while interactable; a press
// on a button selects it; a press outside every UI element clears the selection.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/render/ui_elements.h"

namespace eng {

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

class UISystem;

// The scene's event system object: which UI element is selected, whether a pointer is over UI.
class EventSystem : public Component {
 public:
  bool isPointerOverUI() const;
  bool isPointerOverUI(int fingerId) const;
  // The UI step this event system reports to; the engine hands it over when it is attached.
  void setSystem(UISystem* system) { system_ = system; }
  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* o) { selected_ = Weak<GameObject>(o); }

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  Weak<GameObject> selected_;
  UISystem* system_ = nullptr;
};

// The UI step of the frame, run by the engine on its input.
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

  explicit UISystem(Input& input) : input_(input) {}
  Input& input() const { return input_; }
  void add(UIElement* e) { elements_.push_back(e); }
  void remove(const Component* c);

 private:
  Input& input_;
  std::vector<UIElement*> elements_;
  Weak<EventSystem> eventSystem_;
  Weak<UIButton> pressed_;
  bool pressOnUI_ = false;
};

}  // namespace eng
