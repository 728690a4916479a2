#pragma once
// A photo corner built the way the play scenes build it: the main camera carrying the share
// panel component, a capture camera carrying the photo capture, the camera, settings and leave
// buttons, the flash, the share panel with its preview and save / close buttons, the saved
// notice, and a sound player. Settings live in a real file and the gallery in a real folder,
// both in a temporary directory, so a test can restart the engine on the same files. The device
// is the headless double, whose permissions a test can withhold.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "capture/PhotoAlbum.h"
#include "capture/ScreenshotController.h"
#include "capture/SharingController.h"
#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/services/service_test_support.h"
#include "shell/sound_controller.h"

namespace capture_test {

using eng::testing::listFolder;
using eng::testing::TempDir;

// The null renderer, also noting each camera render and whether the camera was on at the time.
class RenderLog : public eng::NullBackend {
 public:
  struct Render {
    std::string camera;
    bool cameraActive = false;
    int width = 0, height = 0;
  };
  std::vector<Render> renders;

  eng::Image renderCamera(eng::Engine& engine, eng::Camera& camera, int width,
                          int height) override {
    renders.push_back({camera.name(), camera.gameObject().activeInHierarchy(), width, height});
    return eng::NullBackend::renderCamera(engine, camera, width, height);
  }
};

struct SceneOptions {
  bool sharePanelOnMainCamera = true;
  int captureWidth = 1018;
  int captureHeight = 656;
};

inline constexpr eng::Color kHandColour{0.8f, 0.2f, 0.4f, 1.0f};
inline constexpr eng::Color32 kHandPixel{204, 51, 102, 255};
inline constexpr const char* kSavedText = "Saved to your album";

class PhotoCorner : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  TempDir dir;
  std::filesystem::path settingsFile = dir / "config" / "settings.txt";
  std::filesystem::path galleryRoot = dir / "Pictures";
  std::filesystem::path album = galleryRoot / std::string(PhotoAlbum::kAlbum);
  SceneOptions options;

  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::InputScript> input;
  RenderLog* backend = nullptr;
  eng::HeadlessDevice* device = nullptr;

  // The scene's objects (rebuilt by each launch).
  ScreenshotController* capture = nullptr;
  SharingController* share = nullptr;
  eng::GameObject* captureCamera = nullptr;
  eng::UIButton* cameraButton = nullptr;
  eng::UIButton* settingButton = nullptr;
  eng::UIButton* leaveButton = nullptr;
  eng::GameObject* flash = nullptr;
  eng::GameObject* panel = nullptr;
  eng::UIImage* preview = nullptr;
  eng::GameObject* saveButton = nullptr;
  eng::GameObject* closeButton = nullptr;
  eng::GameObject* notice = nullptr;
  eng::UIText* noticeText = nullptr;
  std::vector<eng::AudioSource*> sounds;

  void SetUp() override { launch(); }

  // Starts (or restarts) the engine on the same settings file and gallery folder.
  void launch() {
    input.reset();
    engine.reset();
    auto renderLog = std::make_unique<RenderLog>();
    backend = renderLog.get();
    eng::ServiceSet services;
    services.settings = std::make_unique<eng::SettingsStore>(
        std::make_unique<eng::FileSettingsStorage>(settingsFile));
    services.gallery = std::make_unique<eng::FileGallery>(galleryRoot);
    auto headless = std::make_unique<eng::HeadlessDevice>();
    device = headless.get();
    services.device = std::move(headless);
    engine = std::make_unique<eng::Engine>(std::move(renderLog), std::move(services));
    input = std::make_unique<eng::InputScript>(*engine);
    engine->registerScene(4, [this](eng::Engine& e) { build(e); });
    engine->startScene(4);
    engine->step(kFrame);
  }

  eng::SettingsStore& settings() { return *engine->services().settings; }

  void tap(eng::GameObject* object) {
    eng::Vec2 point;
    ASSERT_TRUE(input->screenPointOf(*object, point)) << object->name() << " is not on screen";
    input->tap(point);
  }
  void takePhoto() { tap(&cameraButton->gameObject()); }
  void pressSave() { tap(saveButton); }
  void pressClose() { tap(closeButton); }
  void wait(int frames) { input->steps(frames, kFrame); }

  float noticeY() const { return notice->transform().localPosition().y; }
  std::vector<std::string> albumFiles() const { return listFolder(album); }
  int playsOf(int sound) const { return sounds[static_cast<std::size_t>(sound)]->playCount(); }

  // The state of the camera, settings and leave buttons: true when all three are usable.
  bool buttonsRestored() const {
    return cameraButton->gameObject().activeSelf() && settingButton->interactable &&
           leaveButton->interactable;
  }
  bool buttonsLockedForThePanel() const {
    return !cameraButton->gameObject().activeSelf() && !settingButton->interactable &&
           !leaveButton->interactable;
  }

 private:
  eng::UIButton& button(eng::Engine& e, const char* name, eng::GameObject* parent,
                        eng::Vec2 anchor) {
    eng::GameObject& object = e.createObject(name, parent);
    auto& image = object.addComponent<eng::UIImage>();
    image.size = {80, 80};
    image.anchor = anchor;
    return object.addComponent<eng::UIButton>();
  }

  void build(eng::Engine& e) {
    sounds.clear();
    eng::GameObject& player = e.createObject("Sounds");
    auto& soundPlayer = player.addComponent<sound_controller>();
    for (int i = 0; i <= 12; ++i) {
      auto& source =
          e.createObject("sound" + std::to_string(i), &player).addComponent<eng::AudioSource>();
      sounds.push_back(&source);
      soundPlayer.sounds.emplace_back(&source);
    }

    eng::GameObject& mainCamera = e.createObject("Main Camera");
    mainCamera.transform().setPosition({0, 0, -10});
    mainCamera.addComponent<eng::Camera>();
    e.createObject("EventSystem").addComponent<eng::EventSystem>();

    eng::GameObject& canvas = e.createObject("Canvas");
    canvas.addComponent<eng::UICanvas>();
    cameraButton = &button(e, "CameraButton", &canvas, {0.85f, 0.1f});
    settingButton = &button(e, "SettingButton", &canvas, {0.15f, 0.9f});
    leaveButton = &button(e, "LeaveButton", &canvas, {0.85f, 0.9f});

    flash = &e.createObject("Flash", &canvas);
    auto& flashImage = flash->addComponent<eng::UIImage>();
    flashImage.size = {540, 960};
    flashImage.raycastTarget = false;
    flash->setActive(false);

    panel = &e.createObject("SharePanel", &canvas);
    panel->addComponent<eng::UIImage>().size = {460, 500};
    preview = &e.createObject("Preview", panel).addComponent<eng::UIImage>();
    preview->size = {407, 262};
    preview->raycastTarget = false;
    saveButton = &button(e, "SaveButton", panel, {0.3f, 0.1f}).gameObject();
    closeButton = &button(e, "CloseButton", panel, {0.7f, 0.1f}).gameObject();
    panel->setActive(false);

    notice = &e.createObject("SavedText", &canvas);
    auto& noticeImage = notice->addComponent<eng::UIImage>();
    noticeImage.anchor = {0.5f, 0.0f};
    noticeImage.raycastTarget = false;
    notice->transform().setLocalPosition({0, ScreenshotController::kNoticeHiddenY, 0});
    noticeText = &e.createObject("Label", notice).addComponent<eng::UIText>();
    noticeText->text = "(the scene's placeholder)";

    captureCamera = &e.createObject("CaptureCamera");
    captureCamera->transform().setPosition({0, 0, -10});
    auto& camera = captureCamera->addComponent<eng::Camera>();
    camera.isMain = false;
    camera.backgroundColor = kHandColour;
    capture = &captureCamera->addComponent<ScreenshotController>();
    capture->captureWidth = options.captureWidth;
    capture->captureHeight = options.captureHeight;
    capture->SavedText = notice;
    capture->FlashEffect = flash;
    capture->screenbtn = cameraButton;
    capture->settingbtn = settingButton;
    capture->scene_out = leaveButton;

    share = options.sharePanelOnMainCamera
                ? &mainCamera.addComponent<SharingController>()
                : &e.createObject("Stray").addComponent<SharingController>();
    share->SharingPanel = panel;
    share->SharingReference = preview;

    // Buttons reach their operations by name, as the scenes bind them.
    ScreenshotController* photo = capture;
    cameraButton->addOnClick([photo] { photo->runOperation("takeScreenShot"); });
    saveButton->getComponent<eng::UIButton>()->addOnClick(
        [photo] { photo->runOperation("SavingImage"); });
    closeButton->getComponent<eng::UIButton>()->addOnClick(
        [photo] { photo->runOperation("exit_shot"); });
  }
};

}  // namespace capture_test
