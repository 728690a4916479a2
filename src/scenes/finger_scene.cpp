#include "scenes/finger_scene.h"

#include "level/State_Control.h"
#include "scenes/finger_scene_photo.h"
#include "scenes/landscape_layout.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "shell/Banner_Show_off.h"
#include "shell/SettingPopup.h"

namespace content {

namespace {

using namespace finger;

constexpr eng::Color kSceneColour{0.99f, 0.91f, 0.95f, 1};

// The camera and leave buttons at the top right, shown by the stage machine when the work is
// done; the leave button goes through the loading screen to the hand selection.
void buildTopButtons(eng::Engine& e, Parts& parts) {
  SceneKit kit(e);
  eng::GameObject& ui = *parts.basics.canvas;
  State_Control* stages = parts.stages;
  eng::UIButton& leave =
      kit.button(ui, "Scene_out",
                 {.art = "ui/buttons/leave",
                  .anchor = {1, 1},
                  .offset = {-(safe::kSide + 44), -(safe::kTop + 44)},
                  .size = {80, 83},
                  .onClick = [stages] { stages->runOperation("scene_loading"); }});
  eng::UIButton& camera = kit.button(ui, "Camera_btn",
                                     {.art = "ui/buttons/camera",
                                      .anchor = {1, 1},
                                      .offset = {-(safe::kSide + 44 + 100), -(safe::kTop + 44)},
                                      .size = {86, 89}});
  // Turned to landscape they join the row above the palette.
  parts.landscape->add(*leave.element(), {1, 0}, {landscape_row::kLeaveX, landscape_row::kY});
  parts.landscape->add(*camera.element(), {1, 0}, {landscape_row::kCameraX, landscape_row::kY});
  stages->Camera_btn = &camera.gameObject();
  stages->Scene_out = &leave.gameObject();

  PhotoCornerOptions photo;
  photo.viewCentre = kPhotoCentre;
  photo.viewHalfHeight = kPhotoHalfHeight;
  photo.background = kSceneColour;
  photo.cameraButton = &camera;
  photo.settingsButton = parts.basics.settings.openButton;
  photo.leaveButton = &leave;
  addPhotoCorner(e, *parts.basics.camera, photo);
}

}  // namespace

void buildFingerScene(eng::Engine& e) {
  Parts parts;
  PlaySceneOptions options;
  options.background = kSceneColour;
  parts.basics = addPlaySceneBasics(e, options);
  // The palette fills the bottom of the screen: no banner here.
  e.createObject("BannerOff").addComponent<Banner_Show_off>();
  SceneKit(e).background("backgrounds/scene5_finger", kBackgroundOrder);
  addLandscapeLayout(e, parts);

  buildNail(e, parts);
  buildTools(e, parts);
  // The reference is drawn before the replay starts: the replay takes the nail's shape from it.
  buildReference(e, parts);
  buildReplay(e, parts);
  buildTopButtons(e, parts);
  buildPalette(e, parts);
  buildGuide(e, parts);
  addLandscapeView(e, parts);
}

}  // namespace content
