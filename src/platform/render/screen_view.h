#pragma once
// The screen as cameras see it: its size in pixels and the play area the game is laid out in
// (Engine::playArea). The engine is the one screen view; it hands itself to each camera attached
// to its objects, so cameras read the screen as it is now (after a resize, a new aspect range).

#include "platform/core/math.h"

namespace eng {

class ScreenView {
 public:
  virtual int viewWidth() const = 0;
  virtual int viewHeight() const = 0;
  virtual Rect viewPlayArea() const = 0;

 protected:
  ~ScreenView() = default;
};

}  // namespace eng
