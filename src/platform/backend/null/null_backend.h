#pragma once
// The null backend: no window, no GPU, no sound. Screens have a chosen size; rendering only does
// the upload bookkeeping of textures (so upload counts are real); a camera render gives a picture
// of the requested size filled with the camera's background colour.

#include "platform/engine/backend.h"

namespace eng {

class NullBackend : public Backend {
 public:
  NullBackend(int width = 1080, int height = 1920) : width_(width), height_(height) {}
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  void setScreenSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  void pollEvents(Engine&, Input&) override {}
  void render(Engine& engine) override;
  Image renderCamera(Engine& engine, Camera& camera, int width, int height) override;
  Image readScreen(Engine& engine) override;
  void syncAudio(Engine&) override {}
  int framesRendered() const { return frames_; }

 private:
  int width_, height_;
  int frames_ = 0;
};

}  // namespace eng
