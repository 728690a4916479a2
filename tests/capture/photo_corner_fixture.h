#pragma once
// The photo corner as the game builds it: the finger scene (`content::registerGameScenes`) at the
// end of its work, with its camera, settings and leave buttons, the capture camera, the flash,
// the share panel with its preview and save and close buttons, the saved notice and the sound
// player. Settings live in a real file and the gallery in a real folder, both in a temporary
// directory, so a test can restart the engine on the same files. The device is the headless
// double, whose permissions a test can withhold. The null renderer's photo is the capture
// camera's clear colour, which the fixture sets to a known one.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "capture/ScreenshotController.h"
#include "capture/SharingController.h"
#include "capture/photo_album.h"
#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"
#include "platform/services/service_test_support.h"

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

// What a launch changes on the built scene before its first frame.
struct SceneOptions {
  // False: another camera becomes the main one, without a share panel.
  bool sharePanelOnMainCamera = true;
  int captureWidth = 1018;
  int captureHeight = 656;
};

inline constexpr eng::Color kHandColour{0.8f, 0.2f, 0.4f, 1.0f};
inline constexpr eng::Color32 kHandPixel{204, 51, 102, 255};
inline constexpr const char* kSavedText = "Saved to your album";

class PhotoCorner : public testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path settingsFile = dir / "config" / "settings.txt";
  std::filesystem::path galleryRoot = dir / "Pictures";
  std::filesystem::path album = galleryRoot / std::string(PhotoAlbum::kAlbum);
  SceneOptions options;

  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::ScriptedPlayer> player;
  RenderLog* backend = nullptr;
  eng::HeadlessDevice* device = nullptr;

  // The scene's objects (found anew by each launch).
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

  void SetUp() override { launch(); }

  // Starts (or restarts) the engine on the same settings file and gallery folder, enters the
  // finger scene and finishes its stages, so the camera button shows.
  void launch();

  eng::SettingsStore& settings() { return *engine->services().settings; }

  void takePhoto() { player->tap(cameraButton->gameObject()); }
  void pressSave() { player->tap(*saveButton); }
  void pressClose() { player->tap(*closeButton); }

  float noticeY() const { return notice->transform().localPosition().y; }
  std::vector<std::string> albumFiles() const { return listFolder(album); }
  // How often sound `number` of the scene's sound player was started.
  int playsOf(int sound) const;

  // The state of the camera, settings and leave buttons: true when all three are usable.
  bool buttonsRestored() const {
    return cameraButton->gameObject().activeSelf() && settingButton->interactable &&
           leaveButton->interactable;
  }
  bool buttonsLockedForThePanel() const {
    return !cameraButton->gameObject().activeSelf() && !settingButton->interactable &&
           !leaveButton->interactable;
  }
};

}  // namespace capture_test
