// The photo corner of the hand overview (see hand_overview_photo.h).

#include "scenes/hand_overview_photo.h"

#include "capture/ScreenshotController.h"
#include "capture/SharingController.h"
#include "scenes/common_pieces.h"
#include "scenes/scene_kit.h"
#include "scenes/touch_guard.h"

namespace content {

namespace {

// The photo (1018 x 656) shows the fingers and the back of the hand across the background's width.
constexpr float kCaptureSize = 3.48f;
constexpr eng::Vec3 kCapturePosition{0, -0.95f, -10};

}  // namespace

HandPhotoCorner addHandPhotoCorner(SceneKit& kit, eng::Camera& mainCamera, eng::GameObject& popups,
                                   const std::vector<eng::Collider2D*>& fingerColliders) {
  eng::Engine& e = kit.engine();
  HandPhotoCorner corner;

  Popup share = addPopup(e, popups, "SharePanel", "ui/panels/panel_share", {490, 430}, "");
  // The picture's well is 836 x 558 pixels, 72 from the left and 70 from the top.
  eng::UIImage& preview =
      kit.image(*share.frame, "SharingReference", {}, {0.5f, 0.5f}, {0, 40.5f}, {418, 279});
  preview.raycastTarget = false;
  preview.preserveAspect = true;
  eng::UIButton& save =
      kit.button(*share.frame, "SaveButton", "ui/buttons/save", {0.5f, 0}, {-80, 58}, {90, 94});
  eng::UIButton& close =
      kit.button(*share.frame, "ShareClose", "ui/buttons/close", {0.5f, 0}, {80, 58}, {86, 90});
  TouchGuard& guard = share.root->addComponent<TouchGuard>();
  guard.colliders.assign(fingerColliders.begin(), fingerColliders.end());

  SharingController& sharing = mainCamera.gameObject().addComponent<SharingController>();
  sharing.SharingPanel = share.root;
  sharing.SharingReference = &preview;
  corner.sharePanel = share.root;

  // The saved notice rests just below the screen's bottom edge and slides up into view.
  eng::UIImage& notice = kit.image(popups, "SavedText", "ui/panels/notice", {0.5f, 0},
                                   {0, ScreenshotController::kNoticeHiddenY}, {320, 75});
  notice.pivot = {0.5f, 1};
  notice.raycastTarget = false;
  kit.text(notice.gameObject(), "SavedLabel", "Saved to gallery", {0.5f, 0.5f}, {24, 0}, {270, 50},
           22, theme::kWhite)
      .bold = true;

  eng::UIImage& flash =
      kit.panel(popups, "FlashEffect", theme::kWhite, {0.5f, 0.5f}, {0, 0}, {600, 1400});
  flash.raycastTarget = false;
  flash.gameObject().setActive(false);

  eng::GameObject& cameraObject = e.createObject("CaptureCamera");
  cameraObject.transform().setPosition(kCapturePosition);
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  camera.isMain = false;
  camera.orthographicSize = kCaptureSize;
  camera.backgroundColor = {0.91f, 0.84f, 0.98f, 1};
  ScreenshotController& capture = cameraObject.addComponent<ScreenshotController>();
  capture.SavedText = &notice.gameObject();
  capture.FlashEffect = &flash.gameObject();
  corner.capture = &capture;

  ScreenshotController* photo = &capture;
  save.addOnClick([photo] { photo->runOperation("SavingImage"); });
  close.addOnClick([photo] { photo->runOperation("exit_shot"); });
  return corner;
}

}  // namespace content
