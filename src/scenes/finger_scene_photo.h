#pragma once
// The photo corner of the finger scene and the finished-finger scene: a capture camera framing
// the work, the share panel on the main camera with its preview and its save and close buttons,
// the photo flash and the saved notice. The camera button passed in takes the photo.

#include "platform/engine.h"

class ScreenshotController;
class SharingController;

namespace content {

struct PhotoCornerOptions {
  eng::Vec3 viewCentre{};  // what the photo is centred on (world)
  float viewHalfHeight = 3;
  eng::Color background{1, 1, 1, 1};
  eng::UIButton* cameraButton = nullptr;    // takes the photo; hidden while the panel is open
  eng::UIButton* settingsButton = nullptr;  // locked while the panel is open
  eng::UIButton* leaveButton = nullptr;     // locked while the panel is open
};

struct PhotoCorner {
  ScreenshotController* capture = nullptr;  // on "CaptureCamera"
  SharingController* share = nullptr;       // on the main camera
  eng::GameObject* panel = nullptr;         // "SharePanel"
  eng::UIButton* save = nullptr;            // "SaveButton"
  eng::UIButton* close = nullptr;           // "ShareCloseButton"
};

PhotoCorner addPhotoCorner(eng::Engine& engine, eng::Camera& mainCamera,
                           const PhotoCornerOptions& options);

}  // namespace content
