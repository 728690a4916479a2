#pragma once
// The share panel: the popup that shows the photo just taken, with its save and close buttons
// (bound in the scene to ScreenshotController's SavingImage and exit_shot). It sits on the main
// camera's object, where the photo capture finds it. Only showing and hiding live here; the
// photo, the saving and the other buttons belong to ScreenshotController.

#include "platform/engine.h"

class SharingController : public eng::Component {
 public:
  // The share panel of the current scene; null when the scene has none.
  static SharingController* instance;

  eng::GameObject* SharingPanel = nullptr;
  // The photo preview; the capture sets its sprite before opening the panel.
  eng::UIImage* SharingReference = nullptr;
  // The photo the panel was last opened with.
  eng::TexturePtr texture;

  // Keeps `photo` and shows the panel.
  void ActiveSharingPopup(eng::TexturePtr photo);
  // Hides the panel (nothing happens when it is already hidden).
  void wa();

 protected:
  void onCreate() override;
  void onDestroy() override;
};
