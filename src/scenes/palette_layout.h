#pragma once
// The finger scene's palette in two arrangements, chosen by the height of its canvas each frame
// (a turned phone or a resized window switches at once). A phone of 9:19.5 and taller has room
// between the palette and the tools resting beside the nail for bars of two and three rows, so
// every colour and tip is 48 dp across even on a phone 360 dp wide; a shorter canvas keeps one
// row of colours and two of tips, finger-sized where the play area is about 420 dp wide or more.

#include <vector>

#include "platform/engine.h"

namespace content::finger {

class PaletteLayout : public eng::Component {
 public:
  // The canvas height (units) from which the tall arrangement fits: its tabs stay below the
  // design brush resting at the right of the nail.
  static constexpr float kTallCanvasHeight = 1165;

  struct Place {
    eng::Vec2 position;  // local position, canvas units
    eng::Vec2 size;
  };
  void add(eng::UIElement& element, Place compact, Place tall);
  bool tall() const { return tall_; }

 protected:
  void onStart() override { arrange(); }
  void onFrame() override { arrange(); }

 private:
  struct Entry {
    eng::Weak<eng::UIElement> element;
    Place compact, tall;
  };
  void arrange();
  std::vector<Entry> entries_;
  bool tall_ = false;
  bool arranged_ = false;
};

}  // namespace content::finger
