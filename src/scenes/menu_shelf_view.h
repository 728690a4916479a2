#pragma once
// The main menu's world on a phone turned to landscape: its background (a picture 10.8 units
// wide with a shelf of seven bottles near its foot, mirrored copies beside it) shown by the
// window's width, so that three whole pictures fill it and each side of the window falls in the
// gap between two shelves, whatever the phone's shape; the floor below the shelf keeps room for
// the banner. Portrait keeps the fitted view.

#include "platform/engine.h"

namespace content {

class LandscapeLayout;
class LandscapeView;

// Sets the view of the scene's LandscapeView from the window's shape each frame, before the view
// is applied.
class MenuShelfView : public eng::Component {
 public:
  LandscapeView* view = nullptr;

 protected:
  void onFrame() override;
};

// The shelf view for `camera` while `layout` is landscape (objects "MenuShelfView" and
// "LandscapeView"); build it after the scene's camera fitting.
MenuShelfView& addMenuShelfView(eng::Engine& engine, eng::Camera& camera,
                                const LandscapeLayout& layout);

}  // namespace content
