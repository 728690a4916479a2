#pragma once
// The UI's elements, as the renderer draws them.
//
// A UICanvas on an object lays out the UI elements below it in canvas units: the canvas covers the
// play area (Engine::playArea, the portrait part of the screen the game is laid out in), is
// `referenceWidth` units wide and as tall as the play area's aspect gives, and one unit is play
// area width / referenceWidth pixels. So the UI scales with the play area, never with the
// window's width alone, and keeps its place in any window shape. A canvas with a `minScale` opts
// out where the play area is too small for fingertips (a phone turned to landscape): when the
// play area's scale falls below it, the canvas covers the whole window at `minScale`. An element
// that `coversWindow` (backgrounds, popup backdrops) fills the whole window instead. Each UIElement
// is placed relative to its parent element's rectangle: `anchor` (0..1) picks the point in the
// parent rectangle, the transform's local position (x, y) offsets from it in canvas units, `size` ×
// the local scale is its size and `pivot` (0..1) is the point of the element that sits there.
// Rotation is not used by UI.
//
// UI draws after the world, canvas by canvas (sortingOrder), elements in hierarchy order
// (parents before children, children in order). Buttons, hit testing and the event system are
// the input's side (platform/input/ui.h).

#include <string>

#include "platform/core/object.h"
#include "platform/render/screen_view.h"
#include "platform/render/texture.h"

namespace eng {

class UICanvas : public Component {
 public:
  float referenceWidth = 540;
  int sortingOrder = 0;
  // Screen pixels per unit the canvas never goes below (0 = none): below it the canvas covers
  // the whole window at this scale instead of the play area, in windows at least
  // `minScaleAspect` times as wide as they are tall (a layout over the whole window needs room
  // beside the play area; in a narrower window the canvas keeps the play area's scale).
  float minScale = 0;
  float minScaleAspect = 0;
  float scaleFactor() const;  // screen pixels per canvas unit
  // Whether the canvas covers the whole window at `minScale` rather than the play area.
  bool coversWindowAtMinScale() const;
  Rect canvasRect()
      const;  // the laid-out area (play area or window) in canvas units, origin bottom-left
  Rect windowRect() const;  // the whole window in canvas units (same origin; x, y <= 0)
  Vec2 origin() const;      // the screen pixel of canvas point (0, 0)
  // The screen the canvas lays out on; the engine hands itself over when the canvas is attached.
  void setScreen(const ScreenView* screen) { screen_ = screen; }

 private:
  const ScreenView* screen_ = nullptr;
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

}  // namespace eng
