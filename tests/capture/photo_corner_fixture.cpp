/*
 * Runs the real finger scene for the photo tests and finds its objects. launch() drops any earlier
 * engine, gives a new one the recording renderer and the file-backed services, starts the scene,
 * applies the test's options and then moves the stage machine on until a photo can be taken. The
 * engine owns the renderer and the device, so the fixture's plain pointers to them last only until
 * the next launch. The hand, reference and stage values are static and outlive an engine, so each
 * launch sets them again.
 */
#include "capture/photo_corner_fixture.h"

#include "design/Random_reference.h"
#include "level/Hand_working.h"
#include "level/State_Control.h"
#include "scenes/scene_builders.h"
#include "shell/sound_controller.h"
#include "support/scene_numbers.h"
#include "support/test_player.h"

namespace capture_test {

void PhotoCorner::launch() {
  // The player was built on the engine and goes first. The engine follows before the new stores
  // open the same settings file and gallery folder.
  player.reset();
  engine.reset();
  auto renderLog = std::make_unique<RenderLog>();
  backend = renderLog.get();
  eng::ServiceSet services;
  services.settings = std::make_unique<eng::SettingsStore>(
      std::make_unique<eng::FileSettingsStorage>(settingsFile), "nailsalon");
  services.gallery = std::make_unique<eng::FileGallery>(galleryRoot);
  auto headless = std::make_unique<eng::HeadlessDevice>();
  device = headless.get();
  services.device = std::move(headless);
  engine = std::make_unique<eng::Engine>(std::move(renderLog), std::move(services));
  player = std::make_unique<eng::ScriptedPlayer>(*engine);
  test_support::failTestsOnMisses(*player);
  content::registerGameScenes(*engine);

  // The middle finger tapped on the hand overview, the first reference variant drawn.
  Hand_working::myhand_tap = 3;
  Hand_working::visitFlag(3) = true;
  Hand_working::currentFlag(3) = true;
  Random_reference::chooseNextVariant(0);
  engine->startScene(kFingerScene);

  captureCamera = player->object("CaptureCamera");
  capture = captureCamera->getComponent<ScreenshotController>();
  captureCamera->getComponent<eng::Camera>()->backgroundColor = kHandColour;
  capture->captureWidth = options.captureWidth;
  capture->captureHeight = options.captureHeight;
  cameraButton = capture->screenbtn;
  settingButton = capture->settingbtn;
  leaveButton = capture->scene_out;
  // Read before the main role can move to another camera below, so `share` points at the scene's
  // own panel component with either option.
  share = engine->mainCamera()->gameObject().getComponent<SharingController>();
  if (!options.sharePanelOnMainCamera) {
    engine->mainCamera()->isMain = false;
    eng::GameObject& other = engine->createObject("Main Camera 2");
    other.transform().setPosition({0, 0, -10});
    other.addComponent<eng::Camera>();
  }
  flash = player->object("PhotoFlash");
  panel = player->object("SharePanel");
  preview = player->object("SharePreview")->getComponent<eng::UIImage>();
  saveButton = player->object("SaveButton");
  closeButton = player->object("ShareCloseButton");
  notice = player->object("SavedText");
  noticeText = player->object("SavedLabel")->getComponent<eng::UIText>();

  // The work done: the stage machine hands over to the finish, which shows the camera button.
  player->frames(1);
  State_Control::States = State_Control::Glittered;
  player->frames(1);
}

int PhotoCorner::playsOf(int sound) const {
  const eng::AudioSource* s =
      sound_controller::instance->sounds.at(static_cast<std::size_t>(sound)).get();
  // An empty slot gives -1, so a test expecting zero plays fails instead of passing by accident. A
  // number outside the list makes at() throw.
  return s != nullptr ? s->playCount() : -1;
}

}  // namespace capture_test
