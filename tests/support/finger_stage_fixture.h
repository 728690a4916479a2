#pragma once
// The real finger scene (`content::registerGameScenes`) for the stage machine's and the tools'
// tests: entered on reference variant `referenceVariant` (0: the rounded nail with four pieces
// and the first sticker set) and started but not yet stepped, with its parts named: the stage
// machine, the three tools, the intro, the tool icons, the nail's pieces and colour area, and the
// camera and leave buttons. The scripted player drives it through the real frame loop.

#include <vector>

#include "level/Big_Animation_Control.h"
#include "level/Glitter_working.h"
#include "level/Nail_Working.h"
#include "level/OverAll_btn.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "scenes/finger_scene.h"
#include "support/finger_game.h"
#include "support/sound_bank.h"

class FingerSceneTest : public finger_test::FingerGame {
 protected:
  static constexpr float kFrame = finger_test::kFrame;
  // Where the tools wait, off screen to the left, until their icon slides them in, and where
  // they work.
  static constexpr eng::Vec3 kParked{content::finger::kToolParkedX, content::finger::kToolRest.y,
                                     0};
  static constexpr eng::Vec3 kRest = content::finger::kToolRest;

  // The variant the scene draws; a fixture may choose another before SetUp.
  int referenceVariant = 0;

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

  // Runs the first frame (starts) and the intro, until the clipper is touchable.
  void pastIntro();

  static eng::Vec3 at(const eng::GameObject* object) { return object->transform().position(); }
  // A point just inside the left edge of the piece's collider, at the piece's height: the
  // clipper's blades there rest on this piece and on none to its right, which the clipper's wide
  // box reaches too (one sweep along the nail's free edge takes every piece in turn).
  static eng::Vec3 justInsideLeftEdge(const eng::GameObject* piece);
  static bool colliderOn(const eng::GameObject* object);
  static float alpha(const eng::GameObject* object);
};
