#pragma once
// "My photos" in a scene of its own on the null backend: a camera, a canvas with the album's
// open button, the popup canvas with the album popup, and the gallery a real folder in a
// temporary directory, filled by the test. The scripted player touches the named objects through
// the real input path. The gallery's pictures are read on its worker thread; before every frame
// the player steps, the reads asked for so far are waited for (not on the clock).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "capture/album_controller.h"
#include "platform/backend/null/headless_engine.h"
#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"
#include "platform/render/png_codec.h"
#include "platform/services/service_test_support.h"
#include "scenes/album_popup.h"
#include "scenes/common_pieces.h"
#include "scenes/scene_kit.h"
#include "shell/play_shape.h"
#include "support/test_player.h"

namespace capture_test {

class AlbumScene : public testing::Test {
 protected:
  eng::testing::TempDir dir;
  std::filesystem::path root = dir / "Pictures";
  std::filesystem::path album = root / "Saffrine";
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::ScriptedPlayer> player;
  eng::FileGallery* gallery = nullptr;
  AlbumController* controller = nullptr;
  bool changeTimesKept = true;  // false where setAge has no effect (the order is then unknown)
  const std::filesystem::file_time_type anHourAgo =
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);

  void SetUp() override { std::filesystem::create_directories(album); }

  // A photo file with a colour of its own and its change time, `secondsOn` from an hour ago.
  // Small unless the test needs the real size.
  void addPhoto(const std::string& name, int secondsOn, int width = 102, int height = 66) {
    const auto shade = static_cast<std::uint8_t>(secondsOn * 37 % 256);
    ASSERT_TRUE(
        eng::writePngFile(eng::Image::filled(width, height, {shade, 100, 200, 255}), album / name));
    setAge(name, secondsOn);
  }
  void addFile(const std::string& name, const std::string& bytes, int secondsOn) {
    eng::testing::writeFile(album / name, bytes);
    setAge(name, secondsOn);
  }
  void setAge(const std::string& name, int secondsOn) {
    const auto when = anHourAgo + std::chrono::seconds(secondsOn);
    std::filesystem::last_write_time(album / name, when);
    // The runtime's file system under node keeps no change times that are set.
    if (std::filesystem::last_write_time(album / name) != when) changeTimesKept = false;
  }

  void launch() {
    player.reset();
    engine.reset();
    eng::ServiceSet services = eng::makeHeadlessServices();
    auto files = std::make_unique<eng::FileGallery>(root);
    gallery = files.get();
    services.gallery = std::move(files);
    engine = std::make_unique<eng::HeadlessEngine>(std::move(services));
    player = std::make_unique<eng::ScriptedPlayer>(*engine);
    test_support::failTestsOnMisses(*player);
    player->beforeEachFrame([this] { gallery->finishLoads(); });
    engine->registerScene(2, [this](eng::Engine& e) {
      content::SceneKit kit(e);
      // Laid out in the portrait play area, as every scene of the game is.
      e.setPlayAspectRange(play_shape::kNarrowest, play_shape::kWidest);
      kit.camera(5);
      eng::GameObject& canvas = kit.canvas("Canvas");
      eng::GameObject& popups = kit.canvas("PopupCanvas", 100);
      controller = content::addAlbum(kit, popups, canvas, {1, 1}, {-80, -120}).controller;
    });
    engine->startScene(2);
    player->frames(1);
  }

  void openAlbum() {
    player->tap("AlbumButton");
    player->frames(4);  // the thumbnails arrive
  }
  std::vector<std::string> shownFiles() const {
    std::vector<std::string> names;
    for (const eng::GalleryPicture& p : controller->photos()) names.push_back(p.fileName);
    return names;
  }
  const eng::Sprite& cellSprite(int cell) const {
    return player->object("AlbumCell" + std::to_string(cell))->getComponent<eng::UIImage>()->sprite;
  }
};

}  // namespace capture_test
