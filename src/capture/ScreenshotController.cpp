#include "capture/ScreenshotController.h"

#include <optional>
#include <string>
#include <utility>

#include "capture/SharingController.h"
#include "capture/capture_messages.h"
#include "capture/photo_album.h"
#include "shell/sounds.h"

namespace {

constexpr const char* kVibrationKey = "Vibration";

void show(eng::UIButton* button, bool visible) {
  if (button != nullptr) button->gameObject().setActive(visible);
}

void setInteractable(eng::UIButton* button, bool interactable) {
  if (button != nullptr) button->interactable = interactable;
}

// The photo is an RGB picture: whatever alpha the camera's clear colour has, it comes out opaque.
void makeOpaque(eng::Image& image) {
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
}

}  // namespace

ScreenshotController::ScreenshotController() {
  bindOperation("takeScreenShot", [this] { takeScreenShot(); });
  bindOperation("SavingImage", [this] { SavingImage(); });
  bindOperation("exit_shot", [this] { exit_shot(); });
  bindOperation("turnFlashOff", [this] { turnFlashOff(); });
}

void ScreenshotController::onCreate() {
  myCamera = gameObject().getComponent<eng::Camera>();
  if (SavedText != nullptr) noticeText_ = SavedText->getComponentInChildren<eng::UIText>(true);
  reportMissingFields();
  // The capture camera renders only when a photo is taken.
  gameObject().setActive(false);
}

void ScreenshotController::reportMissingFields() const {
  std::string missing;
  const auto check = [&missing](const void* field, const char* fieldName) {
    if (field != nullptr) return;
    if (!missing.empty()) missing += ", ";
    missing += fieldName;
  };
  check(myCamera, "myCamera (no camera on this object)");
  check(FlashEffect, "FlashEffect");
  check(SavedText, "SavedText");
  check(noticeText_, "a text on SavedText");
  check(screenbtn, "screenbtn");
  check(settingbtn, "settingbtn");
  check(scene_out, "scene_out");
  if (!missing.empty()) eng::Log::warning(msg::PhotoCaptureNotAssigned, {missing}, name());
}

void ScreenshotController::takeScreenShot() {
  setCaptureButtons(true);
  playSound(Sound::Shutter);
  if (FlashEffect != nullptr) {
    FlashEffect->setActive(true);
    cancelCalls("turnFlashOff");
    callLater("turnFlashOff", kFlashSeconds);
  }
  if (engine().services().settings->getInt(kVibrationKey) == 1)
    engine().services().device->vibrate();

  gameObject().setActive(true);
  eng::TexturePtr photo = GettingScreenShot();
  gameObject().setActive(false);
  if (photo == nullptr) {
    eng::Log::error(msg::NoPhotoTaken, name());
    closePanelAndRestoreButtons();
    return;
  }
  photoTexture = std::move(photo);
  temp = eng::Sprite::whole(photoTexture, kPixelsPerUnit, {0.5f, 0.5f});
  ++captures_;

  SharingController* share = sharePanel();
  if (share == nullptr) {
    closePanelAndRestoreButtons();
    return;
  }
  if (share->SharingReference != nullptr) share->SharingReference->sprite = temp;
  share->ActiveSharingPopup(photoTexture);
}

eng::TexturePtr ScreenshotController::GettingScreenShot() {
  if (myCamera == nullptr) {
    eng::Log::error(msg::CaptureWithoutCamera, name());
    return nullptr;
  }
  // The framing is worked out at each capture: the subject may have moved since the last one.
  // The photo's own size fixes what it shows; the window's shape plays no part.
  const float aspect =
      captureHeight > 0 ? static_cast<float>(captureWidth) / static_cast<float>(captureHeight) : 0;
  frameCamera(*myCamera, frame, aspect);
  if (backdrop != nullptr) coverView(*backdrop, *myCamera, aspect);
  eng::Image screenShot;
  {
    std::vector<eng::GameObject*> shown = subject;
    if (backdrop != nullptr) shown.push_back(&backdrop->gameObject());
    // With no subject named, the camera shows the scene as it is.
    std::optional<CaptureCulling> culling;
    if (!subject.empty()) culling.emplace(engine(), shown);
    // A fresh off-screen picture per capture, released when this returns. The engine logs a
    // bad capture size and gives an empty picture.
    screenShot = engine().renderCameraToImage(*myCamera, captureWidth, captureHeight);
  }
  if (screenShot.empty()) return nullptr;
  makeOpaque(screenShot);

  // The read pixels become the photo's texture as they are. PNG is lossless, so the preview
  // already holds exactly the picture a save writes; an encode and decode here would only hold
  // three more copies of the photo for a moment.
  return eng::Texture::fromImage(std::move(screenShot), "photo");
}

void ScreenshotController::SavingImage() {
  eng::Log::info(msg::SaveImageEntered);
  eng::Device& device = *engine().services().device;
  const bool canWrite = device.hasPermission(kWritePermission);
  const bool canRead = device.hasPermission(kReadPermission);
  if (canWrite && canRead) {
    eng::Log::info(msg::PermissionAllowed);
    saveToGallery();
    return;
  }
  // The answers come later; the player presses save again once they are granted.
  eng::Log::info(msg::PermissionNotGiven);
  if (!canWrite) device.requestPermission(kWritePermission);
  if (!canRead) device.requestPermission(kReadPermission);
}

void ScreenshotController::saveToGallery() {
  eng::Log::info(msg::SavingToGallery);
  if (photoTexture == nullptr) {
    eng::Log::error(msg::NoPhotoToSave, name());
    showNotice(false, failedNoticeText);
    return;
  }
  eng::Gallery& gallery = *engine().services().gallery;
  const PhotoAlbum::Outcome outcome =
      PhotoAlbum::save(photoTexture->image(), gallery, *engine().services().settings);
  showNotice(outcome.saved, outcome.saved ? gallery.savedNotice() : failedNoticeText);
}

void ScreenshotController::showNotice(bool saved, const std::string& text) {
  eng::Log::info(msg::NoticeShown);
  playSound(Sound::Button);
  if (noticeText_ != nullptr) noticeText_->text = text;
  if (SavedText == nullptr) return;

  // A newer notice takes over from one still on its way.
  eng::TweenSystem& tweens = engine().tweens();
  tweens.killAll(*SavedText);
  const eng::Weak<ScreenshotController> self(this);
  const std::uint64_t capture = captures_;
  tweens.localMoveY(SavedText->transform(), kNoticeShownY, kNoticeSlideSeconds)
      .onComplete([self, saved, capture] {
        ScreenshotController* me = self.get();
        if (me == nullptr || me->SavedText == nullptr) return;
        me->engine()
            .tweens()
            .localMoveY(me->SavedText->transform(), kNoticeHiddenY, kNoticeSlideSeconds)
            .delay(kNoticeHoldSeconds)
            .onComplete([self, saved, capture] {
              ScreenshotController* owner = self.get();
              // After a failure the panel stays open for another try; after a newer capture
              // the panel now shows another photo and is not this notice's to close.
              if (owner != nullptr && saved && capture == owner->captures_) {
                owner->closePanelAndRestoreButtons();
              }
            });
      });
}

void ScreenshotController::exit_shot() {
  closePanelAndRestoreButtons();
}

void ScreenshotController::closePanelAndRestoreButtons() {
  if (SharingController* share = sharePanel()) share->wa();
  setCaptureButtons(false);
}

void ScreenshotController::setCaptureButtons(bool capturing) {
  show(screenbtn, !capturing);
  setInteractable(settingbtn, !capturing);
  setInteractable(scene_out, !capturing);
}

void ScreenshotController::turnFlashOff() {
  if (FlashEffect != nullptr) FlashEffect->setActive(false);
}

SharingController* ScreenshotController::sharePanel() const {
  eng::Camera* main = engine().mainCamera();
  SharingController* share =
      main != nullptr ? main->gameObject().getComponent<SharingController>() : nullptr;
  if (share == nullptr) eng::Log::error(msg::NoSharePanelOnCamera, name());
  return share;
}
