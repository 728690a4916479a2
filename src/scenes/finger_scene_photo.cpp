#include "scenes/finger_scene_photo.h"

#include "capture/ScreenshotController.h"
#include "capture/SharingController.h"
#include "scenes/common_pieces.h"
#include "scenes/scene_kit.h"

namespace content {

namespace {

// The share panel and the notice draw above the scene's UI, under the popups of the back key.
constexpr int kPhotoCanvasOrder = 90;
// The panel's well (836 x 558 picture pixels at (72, 70) from its top-left) holds the preview.
constexpr eng::Vec2 kPanelSize{490, 430};
constexpr eng::Vec2 kPreviewSize{418, 279};
constexpr float kPreviewY = 40.5f;
constexpr float kPanelButtonsY = -157;

}  // namespace

PhotoCorner addPhotoCorner(eng::Engine& e, eng::Camera& mainCamera,
                           const PhotoCornerOptions& options) {
  SceneKit kit(e);
  PhotoCorner corner;
  eng::GameObject& canvas = kit.canvas("PhotoCanvas", kPhotoCanvasOrder);

  Popup panel = addPopup(e, canvas, "SharePanel", "ui/panels/panel_share", kPanelSize, "");
  corner.panel = panel.root;
  eng::UIImage& preview =
      kit.image(*panel.frame, "SharePreview", {}, {0.5f, 0.5f}, {0, kPreviewY}, kPreviewSize);
  preview.preserveAspect = true;
  preview.raycastTarget = false;
  corner.save = &kit.button(*panel.frame, "SaveButton", "ui/buttons/save", {0.5f, 0.5f},
                            {-70, kPanelButtonsY}, {80, 83});
  corner.close = &kit.button(*panel.frame, "ShareCloseButton", "ui/buttons/close", {0.5f, 0.5f},
                             {70, kPanelButtonsY}, {72, 75});

  eng::UIImage& notice = kit.image(canvas, "SavedText", "ui/panels/notice", {0.5f, 0},
                                   {0, ScreenshotController::kNoticeHiddenY}, {320, 75});
  notice.pivot = {0.5f, 1};
  notice.raycastTarget = false;
  kit.text(notice.gameObject(), "SavedLabel", "Saved to your album", {0.5f, 0.5f}, {22, 0},
           {250, 50}, 26, theme::kInk)
      .bold = true;

  eng::UIImage& flash =
      kit.image(canvas, "PhotoFlash", "ui/white_flash", {0.5f, 0.5f}, {0, 0}, {600, 1400});
  flash.raycastTarget = false;
  flash.gameObject().setActive(false);

  eng::GameObject& cameraObject = e.createObject("CaptureCamera");
  cameraObject.transform().setPosition({options.viewCentre.x, options.viewCentre.y, -10});
  auto& camera = cameraObject.addComponent<eng::Camera>();
  camera.isMain = false;
  camera.orthographicSize = options.viewHalfHeight;
  camera.backgroundColor = options.background;
  auto& capture = cameraObject.addComponent<ScreenshotController>();
  capture.SavedText = &notice.gameObject();
  capture.FlashEffect = &flash.gameObject();
  capture.screenbtn = options.cameraButton;
  capture.settingbtn = options.settingsButton;
  capture.scene_out = options.leaveButton;
  corner.capture = &capture;

  auto& share = mainCamera.gameObject().addComponent<SharingController>();
  share.SharingPanel = panel.root;
  share.SharingReference = &preview;
  corner.share = &share;

  // The buttons reach the capture's operations by name, as the scenes bind them.
  ScreenshotController* photo = &capture;
  if (options.cameraButton != nullptr)
    options.cameraButton->addOnClick([photo] { photo->runOperation("takeScreenShot"); });
  corner.save->addOnClick([photo] { photo->runOperation("SavingImage"); });
  corner.close->addOnClick([photo] { photo->runOperation("exit_shot"); });
  return corner;
}

}  // namespace content
