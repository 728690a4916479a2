// The photo corner of the hand overview (see hand_overview_photo.h).

#include "scenes/hand_overview_photo.h"

#include <algorithm>

#include "capture/ScreenshotController.h"
#include "capture/SharingController.h"
#include "scenes/common_pieces.h"
#include "scenes/finger_scene_photo.h"
#include "scenes/hand_layout.h"
#include "scenes/popup_layout.h"
#include "scenes/scene_kit.h"
#include "scenes/scenes_messages.h"
#include "scenes/touch_guard.h"

namespace content {

namespace {

// Room around the fingers, as a share of the framed half size.
constexpr float kHandMargin = 0.06f;

}  // namespace

PhotoFrame handPhotoFrame(const eng::GameObject& hand) {
  PhotoFrame frame;
  frame.on = &hand;
  frame.margin = kHandMargin;
  frame.min = frame.max = kFingers[0].collider[0];
  for (const FingerLayout& f : kFingers) {
    for (const eng::Vec2& p : f.collider) {
      frame.min = {std::min(frame.min.x, p.x), std::min(frame.min.y, p.y)};
      frame.max = {std::max(frame.max.x, p.x), std::max(frame.max.y, p.y)};
    }
  }
  return frame;
}

HandPhotoCorner addHandPhotoCorner(SceneKit& kit, eng::Camera& mainCamera, eng::GameObject& popups,
                                   const std::vector<eng::Collider2D*>& fingerColliders) {
  eng::Engine& e = kit.engine();
  HandPhotoCorner corner;

  Popup share = addPopup(e, popups, "SharePanel", "ui/panels/panel_share", {490, 430}, "");
  // The picture's well is 836 x 558 pixels, 72 from the left and 70 from the top.
  eng::UIImage& preview =
      kit.image(*share.frame, "SharingReference", {.offset = {0, 40.5f}, .size = {418, 279}});
  preview.raycastTarget = false;
  preview.preserveAspect = true;
  eng::UIButton& save = kit.button(
      *share.frame, "SaveButton",
      {.art = "ui/buttons/save", .anchor = {0.5f, 0}, .offset = {-80, 58}, .size = {90, 94}});
  eng::UIButton& close = kit.button(
      *share.frame, "ShareClose",
      {.art = "ui/buttons/close", .anchor = {0.5f, 0}, .offset = {80, 58}, .size = {86, 90}});
  TouchGuard& guard = share.root->addComponent<TouchGuard>();
  guard.colliders.assign(fingerColliders.begin(), fingerColliders.end());

  SharingController& sharing = mainCamera.gameObject().addComponent<SharingController>();
  sharing.SharingPanel = share.root;
  sharing.SharingReference = &preview;
  corner.sharePanel = share.root;

  // The saved notice rests just below the screen's bottom edge and slides up into view.
  eng::GameObject& notice = addSavedNotice(kit, popups);
  placeShareInLandscape(popupLayout(e, popups), *share.frame, notice);

  eng::UIImage& flash = kit.cover(popups, "FlashEffect", {.color = theme::kWhite});
  flash.raycastTarget = false;
  flash.gameObject().setActive(false);

  eng::GameObject& cameraObject = e.createObject("CaptureCamera");
  cameraObject.transform().setPosition({0, 0, -10});
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  camera.isMain = false;
  camera.backgroundColor = kPhotoBackgroundColour;
  ScreenshotController& capture = cameraObject.addComponent<ScreenshotController>();
  capture.SavedText = &notice;
  capture.FlashEffect = &flash.gameObject();
  // The photo shows the hand with the designs on its nails, on the photo's own backdrop.
  if (fingerColliders.empty() || fingerColliders[0]->gameObject().parent() == nullptr) {
    eng::Log::warning(msg::HandPhotoWithoutHand);
  } else {
    eng::GameObject& hand = *fingerColliders[0]->gameObject().parent();
    capture.subject = {&hand};
    capture.frame = handPhotoFrame(hand);
  }
  capture.backdrop = &addPhotoBackdrop(kit, cameraObject);
  corner.capture = &capture;

  ScreenshotController* photo = &capture;
  save.addOnClick([photo] { photo->runOperation("SavingImage"); });
  close.addOnClick([photo] { photo->runOperation("exit_shot"); });
  return corner;
}

}  // namespace content
