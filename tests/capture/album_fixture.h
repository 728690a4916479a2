#pragma once
// "My photos" in a scene of its own on the null backend: a camera, a canvas with the album's
// open button, the popup canvas with the album popup, and the gallery a real folder in a
// temporary directory, filled by the test. Touches go through the real input path at the screen
// positions of the named objects. The gallery's pictures are read on its worker thread; `frame`
// waits for the reads asked for so far (not on the clock) before stepping.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "capture/AlbumController.h"
#include "platform/backend/null/headless_engine.h"
#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/render/png_codec.h"
#include "platform/services/service_test_support.h"
#include "scenes/album_popup.h"
#include "scenes/common_pieces.h"
#include "scenes/scene_kit.h"

namespace capture_test {

class AlbumScene : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  eng::testing::TempDir dir;
  std::filesystem::path root = dir / "Pictures";
  std::filesystem::path album = root / "Saffrine";
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::InputScript> input;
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
    input.reset();
    engine.reset();
    eng::ServiceSet services = eng::makeHeadlessServices();
    auto files = std::make_unique<eng::FileGallery>(root);
    gallery = files.get();
    services.gallery = std::move(files);
    engine = std::make_unique<eng::HeadlessEngine>(std::move(services));
    input = std::make_unique<eng::InputScript>(*engine);
    engine->registerScene(2, [this](eng::Engine& e) {
      content::SceneKit kit(e);
      kit.camera(5);
      eng::GameObject& canvas = kit.canvas("Canvas");
      eng::GameObject& popups = kit.canvas("PopupCanvas", 100);
      controller = content::addAlbum(kit, popups, canvas, {1, 1}, {-80, -120}).controller;
    });
    engine->startScene(2);
    frames(1);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      gallery->finishLoads();
      engine->step(kFrame);
    }
  }
  eng::GameObject* object(const std::string& name) const {
    eng::GameObject* found = nullptr;
    for (eng::GameObject* o : engine->objects())
      if (o->name() == name) found = o;
    return found;
  }
  bool shown(const std::string& name) const {
    const eng::GameObject* o = object(name);
    return o != nullptr && o->activeInHierarchy();
  }
  void tap(const std::string& name) {
    eng::GameObject* o = object(name);
    ASSERT_NE(o, nullptr) << name;
    eng::Vec2 point;
    ASSERT_TRUE(input->screenPointOf(*o, point)) << name << " is not on screen";
    input->tap(point);
    frames(2);
  }
  void openAlbum() {
    tap("AlbumButton");
    frames(2);  // the thumbnails arrive
  }
  std::vector<std::string> shownFiles() const {
    std::vector<std::string> names;
    for (const eng::GalleryPicture& p : controller->photos()) names.push_back(p.fileName);
    return names;
  }
  const eng::Sprite& cellSprite(int cell) const {
    return object("AlbumCell" + std::to_string(cell))->getComponent<eng::UIImage>()->sprite;
  }
};

}  // namespace capture_test
