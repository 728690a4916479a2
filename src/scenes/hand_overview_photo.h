#pragma once
// The photo corner of the hand overview: the capture camera framing the hand, the share panel
// on the main camera with its preview and its save and close buttons, the photo flash and the
// saved notice.

#include <vector>

#include "capture/photo_framing.h"
#include "platform/engine.h"

class ScreenshotController;

namespace content {

class SceneKit;

struct HandPhotoCorner {
  ScreenshotController* capture = nullptr;
  eng::GameObject* sharePanel = nullptr;
};

// What a photo of the whole hand frames, in the hand picture's own units: the five fingers
// from their tips down to the thumb's base, so the nails are large and nothing but the palm
// below the fingers is cut. Scene 6 frames its hand the same way.
PhotoFrame handPhotoFrame(const eng::GameObject& hand);

// `popups` is the popup canvas; the share panel switches `fingerColliders` off while it shows.
HandPhotoCorner addHandPhotoCorner(SceneKit& kit, eng::Camera& mainCamera, eng::GameObject& popups,
                                   const std::vector<eng::Collider2D*>& fingerColliders);

}  // namespace content
