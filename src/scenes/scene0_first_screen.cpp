// Scene 0, the first screen: the game's emblem and title over a bar that fills once; the
// first-screen controller then opens the main menu.

#include "scenes/common_pieces.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "shell/first_screen_controller.h"

namespace content {

void buildFirstScreen(eng::Engine& engine) {
  SceneKit kit(engine);
  addFittedCamera(engine, {0.8f, 0.55f, 0.85f, 1});
  kit.background("backgrounds/scene0_first_screen");

  eng::GameObject& canvas = addUiCanvas(engine);
  kit.image(canvas, "Logo", "ui/logo", {0.5f, 0.5f}, {0, 150}, {300, 300}).raycastTarget = false;
  eng::UIText& title = kit.text(canvas, "Title", "Saffrine Nails", {0.5f, 0.5f}, {0, -60},
                                {500, 80}, 58, theme::kWhite);
  title.bold = true;
  kit.text(canvas, "Subtitle", "a little salon in your pocket", {0.5f, 0.5f}, {0, -120}, {500, 44},
           28, theme::kWhite);

  eng::UIProgressBar& bar =
      kit.bar(canvas, "FirstScreenBar", {0.5f, 0}, {0, safe::kBottom + 130}, {410, 46});
  bar.setValue(0);
  kit.text(canvas, "Getting ready", "Getting the salon ready...", {0.5f, 0},
           {0, safe::kBottom + 190}, {460, 40}, 26, theme::kWhite);

  engine.createObject("FirstScreen").addComponent<first_screen_controller>().bar = &bar;
}

}  // namespace content
