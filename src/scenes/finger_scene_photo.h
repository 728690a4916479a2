#pragma once
// The photo corner of the finger scene and the finished-finger scene: a capture camera framing
// the work, the share panel on the main camera with its preview and its save and close buttons,
// the photo flash and the saved notice. The camera button passed in takes the photo.
//
// What the photo shows is found among the objects the scene has built so far, by their names:
// the close-up finger ("FingerRig", with the nail and all its layers) and the stage's polish
// ("NailPolish"), framed on the nail and the fingertip, in the finger scene; the whole hand
// ("Hand", with its designs), framed on the fingers, in scene 6. The photo's own backdrop lies
// behind it; nothing else of the scene (tools, reference card, effects) is in the photo.

#include "capture/photo_framing.h"
#include "platform/engine.h"

class ScreenshotController;
class SharingController;

namespace content {

class LandscapeLayout;
class SceneKit;

// The camera's clear colour, under the backdrop (seen only if the backdrop art is missing).
inline constexpr eng::Color kPhotoBackgroundColour{1.0f, 0.9f, 0.95f, 1};

struct PhotoCornerOptions {
  // Where the capture camera looks when the scene has no subject of the names above.
  eng::Vec3 viewCentre{};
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

// What the nail photo frames, in the nail's own units: the plate (2.6 x 3.2 around the nail's
// centre) with the fingertip round it, so the nail is centred and large and the finger runs out
// of the photo's bottom edge only.
PhotoFrame nailPhotoFrame(const eng::GameObject& nail);
// The nail photo's view with the finger at rest (its intro over), for a photo of `aspect`.
PhotoView nailPhotoViewAtRest(float aspect);

// Pieces both photo corners share.
// The photo's backdrop ("PhotoBackdrop"), under the capture camera's object.
eng::SpriteRenderer& addPhotoBackdrop(SceneKit& kit, eng::GameObject& captureCamera);
// The saved notice "SavedText" with its label "SavedLabel", resting below the screen's bottom
// edge of `canvas`; the capture writes what happened into the label.
eng::GameObject& addSavedNotice(SceneKit& kit, eng::GameObject& canvas);
// The landscape places of a share panel's frame and of the saved notice, which slides in while
// the panel is still open, on the canvas `layout` follows.
void placeShareInLandscape(LandscapeLayout& layout, eng::GameObject& panelFrame,
                           eng::GameObject& notice);

}  // namespace content
