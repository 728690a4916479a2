#pragma once
// A scene camera's view on a phone turned to landscape: the world shown by the window's height,
// with a chosen world x at a chosen place across the window, over the whole window. The fitted
// (portrait) view returns when the window turns back. The stored "CameraSize" is a portrait fit,
// which would show the world as a strip in this shape, so it is not applied there.
//
//   addLandscapeView(engine, camera, layout, {.halfHeight = 4.5f, .centreY = 2, .worldX = -5.27f,
//                                             .windowX = 0});
//
// A scene whose view depends on the window's shape gives a function of the window's size instead.

#include <functional>

#include "platform/engine.h"

namespace content {

class LandscapeLayout;

struct LandscapeViewDesc {
  float halfHeight = 5;  // world units from the view's centre to the window's top edge
  float centreY = 0;     // the world y at the window's middle
  float worldX = 0;      // the world x that stands at `windowX` of the window's width
  float windowX = 0.5f;  // 0 the left edge, 0.5 the middle, 1 the right edge
  // With the world's left edge at the window's (windowX 0): the UI takes `rightReserve` canvas
  // units at the window's right, and the world up to `keepRightX` stays left of them, the view
  // growing past `halfHeight` in a window too narrow for both (0: no reserve).
  float rightReserve = 0;
  float keepRightX = 0;
};

class LandscapeView : public eng::Component {
 public:
  eng::Camera* camera = nullptr;
  const LandscapeLayout* layout = nullptr;
  LandscapeViewDesc view;
  // When set, asked each frame while landscape for the view of a window this size (pixels).
  std::function<LandscapeViewDesc(float width, float height)> fit;

 protected:
  void onFrame() override;

 private:
  bool landscape_ = false;
  float portraitSize_ = 0;
  eng::Vec3 portraitPosition_;
  int portraitFill_ = 0;
};

// The view for `camera` while `layout` is landscape (object "LandscapeView"); build it after the
// scene's camera fitting, so it takes over from the fitted view.
LandscapeView& addLandscapeView(eng::Engine& engine, eng::Camera& camera,
                                const LandscapeLayout& layout, const LandscapeViewDesc& view);
LandscapeView& addLandscapeView(eng::Engine& engine, eng::Camera& camera,
                                const LandscapeLayout& layout,
                                std::function<LandscapeViewDesc(float width, float height)> fit);

}  // namespace content
