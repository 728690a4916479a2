#pragma once
// Shared set-up for the desktop backend tests: one off-screen window for the whole test binary
// (opening one costs a fifth of a second), and a fresh backend and engine on it for each test,
// with an empty scene running so that whatever a test adds starts at once.

#include <gtest/gtest.h>

#include <memory>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/engine.h"

namespace salon_test {

inline constexpr int kWindowWidth = 120;
inline constexpr int kWindowHeight = 200;

// The window every test draws into; null when no GLES context could be made (logged).
std::shared_ptr<eng::sdl::SdlWindow> sharedWindow();

class SdlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  eng::Engine& engine() { return *engine_; }
  eng::sdl::SdlBackend& backend() { return *backend_; }
  // A camera at the origin showing `halfHeight` world units above and below the centre.
  eng::Camera& addCamera(float halfHeight = 5, eng::Color background = {0, 0, 0, 1});
  // A screen-space canvas one canvas unit per pixel.
  eng::GameObject& addPixelCanvas();
  // Steps one frame and reads it back.
  eng::Image frame();

  std::unique_ptr<eng::Engine> engine_;
  eng::sdl::SdlBackend* backend_ = nullptr;
};

// A texture of one colour.
eng::TexturePtr solidTexture(int w, int h, eng::Color32 c,
                             eng::FilterMode filter = eng::FilterMode::Point);

}  // namespace salon_test
