#pragma once
// The photo corner of the hand overview: the capture camera framing the hand, the share panel
// on the main camera with its preview and its save and close buttons, the photo flash and the
// saved notice.

#include <vector>

#include "platform/engine.h"

class ScreenshotController;

namespace content {

class SceneKit;

struct HandPhotoCorner {
  ScreenshotController* capture = nullptr;
  eng::GameObject* sharePanel = nullptr;
};

// `popups` is the popup canvas; the share panel switches `fingerColliders` off while it shows.
HandPhotoCorner addHandPhotoCorner(SceneKit& kit, eng::Camera& mainCamera, eng::GameObject& popups,
                                   const std::vector<eng::Collider2D*>& fingerColliders);

}  // namespace content
