#pragma once
// The photo of the finished hand. Sits on the capture camera's object, which is kept inactive
// except during a capture. The camera button takes the photo (flash, shutter sound, vibration
// when "Vibration" is 1), the capture camera renders once at captureWidth × captureHeight, and
// the share panel on the main camera opens with the photo. From there the player saves it into
// the gallery album (see PhotoAlbum) or closes the panel; a saved notice slides in and out.
//
// Scene bindings (operations by name): the camera button -> "takeScreenShot", the share panel's
// save button -> "SavingImage", its close button -> "exit_shot".

#include <cstdint>
#include <string>
#include <vector>

#include "capture/photo_framing.h"
#include "platform/engine.h"

class SharingController;

class ScreenshotController : public eng::Component {
 public:
  static constexpr float kFlashSeconds = 0.4f;
  static constexpr float kPixelsPerUnit = 100.0f;  // of the preview sprite
  // The notice slides between these local y positions.
  static constexpr float kNoticeShownY = 118.0f;
  static constexpr float kNoticeHiddenY = -17.42285f;
  static constexpr float kNoticeSlideSeconds = 0.5f;
  static constexpr float kNoticeHoldSeconds = 2.0f;
  static constexpr const char* kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
  static constexpr const char* kReadPermission = "android.permission.READ_EXTERNAL_STORAGE";

  ScreenshotController();

  // Photo size in pixels.
  int captureWidth = 1018;
  int captureHeight = 656;
  // The saved notice; its text (a UIText on it or below it) reads what the gallery says a save
  // did on this platform (Gallery::savedNotice), and failedNoticeText after a save that failed.
  eng::GameObject* SavedText = nullptr;
  std::string failedNoticeText = "Photo not saved";
  // Full-screen flash shown for kFlashSeconds of game time.
  eng::GameObject* FlashEffect = nullptr;
  // The camera button is hidden, the settings and leave buttons are non-interactable, from the
  // capture until the share panel closes.
  eng::UIButton* screenbtn = nullptr;
  eng::UIButton* settingbtn = nullptr;
  eng::UIButton* scene_out = nullptr;

  // What the photo shows (see photo_framing.h): only the renderers inside `subject` and the
  // backdrop are drawn; with an empty subject the camera draws the whole scene. The backdrop, a
  // sprite under this object (so shown only while the camera is), is stretched over the view.
  // `frame` places the camera over the subject at each capture.
  std::vector<eng::GameObject*> subject;
  eng::SpriteRenderer* backdrop = nullptr;
  PhotoFrame frame;

  // The capture camera: the camera on this object, taken at start-up.
  eng::Camera* myCamera = nullptr;
  // The last photo (what a save writes) and the same photo as a sprite for the preview. A new
  // capture replaces both.
  eng::TexturePtr photoTexture;
  eng::Sprite temp;

  // Bound to the camera button.
  void takeScreenShot();
  // Bound to the share panel's save button: saves once both storage permissions are granted,
  // otherwise asks for the missing ones and saves nothing.
  void SavingImage();
  // Bound to the share panel's close button.
  void exit_shot();
  // One render of the capture camera into a new opaque photo; null (logged) when it fails.
  eng::TexturePtr GettingScreenShot();

 protected:
  void onCreate() override;

 private:
  void turnFlashOff();
  void saveToGallery();
  void showNotice(bool saved, const std::string& text);
  void closePanelAndRestoreButtons();
  void setCaptureButtons(bool capturing);
  SharingController* sharePanel() const;
  void reportMissingFields() const;

  eng::UIText* noticeText_ = nullptr;
  // Counts captures, so a notice that outlives its panel never closes a newer photo's panel.
  std::uint64_t captures_ = 0;
};
