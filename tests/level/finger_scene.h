#pragma once
// The finger scene as a small fixture built like the real one: camera, sound player, stage
// machine, the three tools with sprites and trigger colliders, the nail pieces, the nail's colour
// area, the stickers, the three tool icons with their hint effects, the intro control, and the
// camera and leave buttons. Tests drive it with scripted touches through the real frame loop.

#include <gtest/gtest.h>

#include <vector>

#include "level/Big_Animation_Control.h"
#include "level/Glitter_working.h"
#include "level/Nail_Working.h"
#include "level/OverAll_btn.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "level/sound_bank.h"
#include "platform/backend/null/headless_engine.h"
#include "platform/engine.h"
#include "support/scene_numbers.h"

class FingerSceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  // Where the tools wait, off screen to the left, until their icon slides them in.
  static constexpr eng::Vec3 kParked{-8, -0.6f, 0};
  static constexpr eng::Vec3 kRest{-3.58f, -0.6f, 0};

  eng::HeadlessEngine engine;
  eng::InputScript input{engine};

  State_Control* stages = nullptr;
  Nail_Working* clipper = nullptr;
  PaintBrushl_Working1* polish = nullptr;
  Glitter_working* glitter = nullptr;
  Big_Animation_Control* intro = nullptr;
  std::vector<OverAll_btn*> icons;  // Number 1, 2, 3
  eng::GameObject* colourArea = nullptr;
  std::vector<eng::GameObject*> fourPieces, fivePieces;
  eng::GameObject *cameraButton = nullptr, *leaveButton = nullptr;

  void SetUp() override;
  // Extra objects a test adds to the scene while it is built (a paint canvas, say).
  virtual void buildExtras(eng::Engine&) {}

  void frames(int n) { input.steps(n, kFrame); }
  // Steps whole frames until at least `seconds` of game time have passed.
  void seconds(float s);
  // Runs the first frame (starts) and the intro, until the clipper is touchable.
  void pastIntro();

  eng::Vec2 screenAt(eng::Vec3 world) const { return input.worldToScreen(world); }
  // Presses the finger on `object` (one frame).
  void press(const eng::GameObject& object);
  // Moves the held finger to a world point in one jump (one frame).
  void moveTo(eng::Vec3 world);
  // Moves the held finger in a straight line to a world point over `n` frames.
  void glide(eng::Vec3 from, eng::Vec3 to, int n);
  void lift();
  // Touches the object and lifts at once.
  void tap(const eng::GameObject& object);

  static eng::Vec3 at(const eng::GameObject* object) { return object->transform().position(); }
  static bool colliderOn(const eng::GameObject* object);
  static float alpha(const eng::GameObject* object);

 private:
  void build(eng::Engine& e);
  eng::Vec2 held_{};
};
