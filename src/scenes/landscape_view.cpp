/*
 * Takes a camera over while its layout is landscape and gives it back on the turn to portrait. The
 * turn saves the camera's size, position and fill order once; after that each landscape frame
 * overwrites them from the fixed view or from the fit function's answer.
 */
#include "scenes/landscape_view.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "scenes/landscape_layout.h"
#include "scenes/scenes_messages.h"

namespace content {

void LandscapeView::onFrame() {
  const bool now = layout != nullptr && layout->landscape();
  eng::Transform& t = camera->transform();
  if (now != landscape_) {
    landscape_ = now;
    if (now) {
      portraitSize_ = camera->orthographicSize;
      portraitPosition_ = t.position();
      portraitFill_ = camera->windowFillOrder;
      eng::Log::info(msg::LandscapeViewBySize, gameObject().name());
    } else {
      camera->orthographicSize = portraitSize_;
      t.setPosition(portraitPosition_);
      camera->windowFillOrder = portraitFill_;
    }
  }
  if (!now) return;
  // Every frame while landscape: a window resized from one landscape shape to another moves the
  // view's centre with its width.
  const float w = static_cast<float>(engine().screenWidth());
  const float h = static_cast<float>(engine().screenHeight());
  if (fit) view = fit(w, h);
  float halfHeight = view.halfHeight;
  if (view.rightReserve > 0 && layout->canvas != nullptr) {
    // The reserve is in canvas units, so the scale factor turns it into pixels. Span over room is
    // world units per pixel, and half the window's height times that is the half height needed: a
    // span of 10 in 500 free pixels, 400 high, needs 4.
    const float room = w - view.rightReserve * layout->canvas->scaleFactor();
    const float span = view.keepRightX - view.worldX;
    if (room > 0 && span > 0) halfHeight = std::max(halfHeight, span / room * h / 2);
  }
  const float halfWidth = halfHeight * w / h;
  camera->orthographicSize = halfHeight;
  // Puts worldX at the share windowX of the width: with worldX -3.65, windowX 0.1 and a half width
  // of 8.87, the centre is -3.65 + 8.87 * 0.8 = 3.45. The portrait z is kept.
  t.setPosition(
      {view.worldX + halfWidth * (1 - 2 * view.windowX), view.centreY, portraitPosition_.z});
  // The play area is only the middle of the window; the scene is laid out over all of it.
  camera->windowFillOrder = INT_MAX;
}

LandscapeView& addLandscapeView(eng::Engine& engine, eng::Camera& camera,
                                const LandscapeLayout& layout, const LandscapeViewDesc& view) {
  auto& v = engine.createObject("LandscapeView").addComponent<LandscapeView>();
  v.camera = &camera;
  v.layout = &layout;
  v.view = view;
  return v;
}

LandscapeView& addLandscapeView(eng::Engine& engine, eng::Camera& camera,
                                const LandscapeLayout& layout,
                                std::function<LandscapeViewDesc(float width, float height)> fit) {
  LandscapeView& v = addLandscapeView(engine, camera, layout, LandscapeViewDesc{});
  v.fit = std::move(fit);
  return v;
}

}  // namespace content
