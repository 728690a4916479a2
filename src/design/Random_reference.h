#pragma once
// The reference design of the finger scene: draws one of three variants at random (never the
// one drawn before it in this run), shows its picture and sets up the clipper (`Nail_Working`)
// and the sticker brush (`Glitter_working`) for it. The space key hides the icon and jumps to
// the hand overview.
//
//   variant | nail shape | clipper `cutted`     | stickers `Objects` | `Objects3`
//   0       | Curve      | false (four pieces)  | 1                  | true
//   1       | Curve      | false (four pieces)  | 2                  | false
//   2       | Cut        | true (five pieces)   | 3                  | true

#include <vector>

#include "platform/engine.h"
#include "shell/scene_numbers.h"

class Random_reference : public eng::Component {
 public:
  static constexpr int kVariants = 3;
  static constexpr int kHandOverviewScene = scene_numbers::kHandOverview;

  static Random_reference* instance;  // the running finger scene's reference; null when none
  // The variant drawn last in this run of the program (0 at program start, never reset).
  static int Name;

  // Makes the next draw give `variant` (0 .. kVariants - 1) instead of a random one, even the
  // variant drawn before it; once, then the draws are random again. Tests choose their variant so.
  // An unknown variant is refused with a warning and the draw stays random.
  static void chooseNextVariant(int variant);

  eng::GameObject* reference = nullptr;  // the reference picture (SpriteRenderer)
  std::vector<eng::Sprite> ref_icons;    // one picture per variant
  int temp = 0;                          // the variant drawn in this scene

  // Draws the variant, shows its picture and configures the clipper and the sticker brush.
  // Runs at start-up; random numbers come from the engine's generator.
  void nail_geneate();

 protected:
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;
};
