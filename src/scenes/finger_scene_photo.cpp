#include "scenes/finger_scene_photo.h"

#include <string>
#include <vector>

#include "capture/ScreenshotController.h"
#include "capture/SharingController.h"
#include "scenes/common_pieces.h"
#include "scenes/finger_scene.h"
#include "scenes/hand_overview_photo.h"
#include "scenes/popup_layout.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes_messages.h"

namespace content {

namespace {

// The share panel and the notice draw above the scene's UI, under the popups of the back key.
constexpr int kPhotoCanvasOrder = 90;
// The panel's well (836 x 558 picture pixels at (72, 70) from its top-left) holds the preview.
constexpr eng::Vec2 kPanelSize{490, 430};
constexpr eng::Vec2 kPreviewSize{418, 279};
constexpr float kPreviewY = 40.5f;
constexpr float kPanelButtonsY = -157;
// On a phone turned to landscape the notice at the bottom's middle would lie over the share
// panel's buttons (the panel fills most of the window's height), so the panel stands left of the
// middle and the notice slides up in the room at its right, inside the safe sides from 760 x 360
// (canvas 1140 wide: the panel spans 155 to 645, the notice 700 to 1100, the safe side 1104).
constexpr float kLandscapePanelX = -170;
constexpr float kLandscapeNoticeX = 330;
// Below everything the subject draws.
constexpr int kBackdropOrder = -1000;

constexpr eng::Vec2 kNailFrameMin{-1.5f, -1.9f};
constexpr eng::Vec2 kNailFrameMax{1.5f, 2.2f};
constexpr float kNailMargin = 0.05f;

PhotoFrame nailRectangle() {
  PhotoFrame frame;
  frame.min = kNailFrameMin;
  frame.max = kNailFrameMax;
  frame.margin = kNailMargin;
  return frame;
}

// Every object of the scene so far with this name, shown or hidden.
std::vector<eng::GameObject*> objectsNamed(const eng::Engine& e, const std::string& name) {
  std::vector<eng::GameObject*> found;
  for (eng::GameObject* o : e.objects()) {
    if (o->name() == name) found.push_back(o);
  }
  return found;
}

// The subject and framing of the photo, by the names the scenes give their objects (see the
// header). False when the scene has neither a close-up finger nor a hand.
bool findSubject(const eng::Engine& e, ScreenshotController& capture) {
  const std::vector<eng::GameObject*> rigs = objectsNamed(e, "FingerRig");
  const std::vector<eng::GameObject*> nails = objectsNamed(e, "Nail");
  if (!rigs.empty() && !nails.empty()) {
    capture.subject = rigs;
    for (eng::GameObject* polish : objectsNamed(e, "NailPolish")) capture.subject.push_back(polish);
    capture.frame = nailPhotoFrame(*nails.front());
    return true;
  }
  const std::vector<eng::GameObject*> hands = objectsNamed(e, "Hand");
  if (hands.empty()) return false;
  capture.subject = {hands.front()};
  capture.frame = handPhotoFrame(*hands.front());
  return true;
}

}  // namespace

PhotoFrame nailPhotoFrame(const eng::GameObject& nail) {
  PhotoFrame frame = nailRectangle();
  frame.on = &nail;
  return frame;
}

PhotoView nailPhotoViewAtRest(float aspect) {
  // The finger at rest: the nail at its centre, the rig at the origin, nothing turned or scaled.
  return viewOf(nailRectangle(), eng::Mat4::translation(finger::kNailCentre), aspect)
      .value_or(PhotoView{});
}

eng::SpriteRenderer& addPhotoBackdrop(SceneKit& kit, eng::GameObject& captureCamera) {
  return kit.sprite("PhotoBackdrop", "photo/backdrop", {}, kBackdropOrder, &captureCamera);
}

eng::GameObject& addSavedNotice(SceneKit& kit, eng::GameObject& canvas) {
  eng::UIImage& notice = kit.image(canvas, "SavedText",
                                   {.art = "ui/panels/notice",
                                    .anchor = {0.5f, 0},
                                    .offset = {0, ScreenshotController::kNoticeHiddenY},
                                    .size = {400, 75}});
  notice.pivot = {0.5f, 1};
  notice.raycastTarget = false;
  // Room for the longest notice on one line ("Saved (oldest removed)") right of the tick.
  kit.text(notice.gameObject(), "SavedLabel",
           {.text = "Saved to your album",
            .offset = {26, 0},
            .size = {330, 50},
            .fontSize = 24,
            .color = theme::kWhite})
      .bold = true;
  return notice.gameObject();
}

void placeShareInLandscape(LandscapeLayout& layout, eng::GameObject& panelFrame,
                           eng::GameObject& notice) {
  layout.add(*panelFrame.getComponent<eng::UIElement>(), {.offset = {kLandscapePanelX, 0}});
  // The notice keeps its height: it may be sliding, and its slide goes on after the turn.
  eng::Transform* at = &notice.transform();
  layout.onTurn([at](bool landscape) {
    const eng::Vec3 p = at->localPosition();
    at->setLocalPosition({landscape ? kLandscapeNoticeX : 0, p.y, p.z});
  });
}

PhotoCorner addPhotoCorner(eng::Engine& e, eng::Camera& mainCamera,
                           const PhotoCornerOptions& options) {
  SceneKit kit(e);
  PhotoCorner corner;
  eng::GameObject& canvas = kit.canvas("PhotoCanvas", kPhotoCanvasOrder);

  Popup panel = addPopup(e, canvas, "SharePanel", "ui/panels/panel_share", kPanelSize, "");
  corner.panel = panel.root;
  eng::UIImage& preview =
      kit.image(*panel.frame, "SharePreview", {.offset = {0, kPreviewY}, .size = kPreviewSize});
  preview.preserveAspect = true;
  preview.raycastTarget = false;
  corner.save =
      &kit.button(*panel.frame, "SaveButton",
                  {.art = "ui/buttons/save", .offset = {-70, kPanelButtonsY}, .size = {80, 83}});
  corner.close =
      &kit.button(*panel.frame, "ShareCloseButton",
                  {.art = "ui/buttons/close", .offset = {70, kPanelButtonsY}, .size = {72, 75}});

  eng::GameObject& notice = addSavedNotice(kit, canvas);
  placeShareInLandscape(popupLayout(e, canvas), *panel.frame, notice);

  eng::UIImage& flash = kit.cover(canvas, "PhotoFlash", {.art = "ui/white_flash"});
  flash.raycastTarget = false;
  flash.gameObject().setActive(false);

  eng::GameObject& cameraObject = e.createObject("CaptureCamera");
  cameraObject.transform().setPosition({options.viewCentre.x, options.viewCentre.y, -10});
  auto& camera = cameraObject.addComponent<eng::Camera>();
  camera.isMain = false;
  camera.orthographicSize = options.viewHalfHeight;
  camera.backgroundColor = options.background;
  auto& capture = cameraObject.addComponent<ScreenshotController>();
  capture.SavedText = &notice;
  capture.FlashEffect = &flash.gameObject();
  capture.screenbtn = options.cameraButton;
  capture.settingbtn = options.settingsButton;
  capture.scene_out = options.leaveButton;
  if (findSubject(e, capture)) {
    camera.backgroundColor = kPhotoBackgroundColour;
    capture.backdrop = &addPhotoBackdrop(kit, cameraObject);
  } else {
    eng::Log::warning(msg::FingerPhotoWithoutSubject);
  }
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
