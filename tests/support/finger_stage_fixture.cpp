/*
 * Starts the real finger scene and collects pointers to its parts, so that tests can drive the
 * stages and inspect each part directly. The base set-up must run first, because it creates the
 * engine and player used here. No frame is run during set-up, so a test can watch the first one or
 * call pastIntro to skip ahead.
 */
#include "support/finger_stage_fixture.h"

#include <algorithm>
#include <string>

#include "design/Random_reference.h"
#include "level/Hand_working.h"

void FingerSceneTest::SetUp() {
  FingerGame::SetUp();
  Hand_working::myhand_tap = finger_test::kMiddleFinger;
  Hand_working::visitFlag(finger_test::kMiddleFinger) = true;
  Hand_working::currentFlag(finger_test::kMiddleFinger) = true;
  Random_reference::chooseNextVariant(referenceVariant);
  engine().startScene(kFingerScene);
  // This works on the running scene's sound player, so it has to follow startScene.
  SoundBank::lengthenClips();

  eng::ScriptedPlayer& p = player();
  stages = State_Control::instance;
  clipper = Nail_Working::instance;
  polish = PaintBrushl_Working1::instance;
  glitter = Glitter_working::instance;
  intro = engine().findComponents<Big_Animation_Control>().front();
  icons.clear();
  // The order fixes the indices: icons[0] is the clipper's, icons[1] the polish brush's, icons[2]
  // the glitter brush's.
  for (const char* name : {"Nail_icon", "Paint_brush_icon", "Glitter_icon"})
    icons.push_back(p.object(name)->getComponent<OverAll_btn>());
  colourArea = p.object("Color_collider");
  fourPieces.clear();
  fivePieces.clear();
  for (int i = 1; i <= 4; ++i) fourPieces.push_back(p.object("cut" + std::to_string(i)));
  for (int i = 1; i <= 5; ++i) fivePieces.push_back(p.object("cutted" + std::to_string(i)));
  cameraButton = p.object("Camera_btn");
  leaveButton = p.object("Scene_out");
}

void FingerSceneTest::pastIntro() {
  player().frames(1);
  player().seconds(3.02f);
  ASSERT_TRUE(colliderOn(&clipper->gameObject()));
}

eng::Vec3 FingerSceneTest::justInsideLeftEdge(const eng::GameObject* piece) {
  float left = at(piece).x;
  // Takes the smallest x of all corners, so a rotated piece works too: corners from 1.0 to 1.6
  // give 1.05.
  for (const eng::Vec2 corner : piece->getComponent<eng::Collider2D>()->worldPolygon())
    left = std::min(left, corner.x);
  return {left + 0.05f, at(piece).y, 0};
}

bool FingerSceneTest::colliderOn(const eng::GameObject* object) {
  const auto* c = object->getComponent<eng::Collider2D>();
  return c != nullptr && c->enabled();
}

float FingerSceneTest::alpha(const eng::GameObject* object) {
  const auto* s = object->getComponent<eng::SpriteRenderer>();
  // -1 marks a missing renderer, which a fully transparent sprite's 0 could not.
  return s != nullptr ? s->color.a : -1;
}
