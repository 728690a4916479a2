// Scene 0, the first screen: the game's emblem and title over a bar that fills once; the
// first-screen controller then opens the main menu.

#include "scenes/common_pieces.h"
#include "scenes/landscape_layout.h"
#include "scenes/menu_landscape.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "shell/first_screen_controller.h"

namespace content {

void buildFirstScreen(eng::Engine& engine) {
  SceneKit kit(engine);
  addFittedCamera(engine, {0.8f, 0.55f, 0.85f, 1});
  kit.background("backgrounds/scene0_first_screen");

  eng::GameObject& canvas = addUiCanvas(engine);
  eng::UIImage& logo =
      kit.image(canvas, "Logo", {.art = "ui/logo", .offset = {0, 150}, .size = {300, 300}});
  logo.raycastTarget = false;
  eng::UIText& title = kit.text(canvas, "Title",
                                {.text = "Saffrine Nails",
                                 .offset = {0, -60},
                                 .size = {500, 80},
                                 .fontSize = 58,
                                 .color = theme::kWhite});
  title.bold = true;
  eng::UIText& subtitle = kit.text(canvas, "Subtitle",
                                   {.text = "a little salon in your pocket",
                                    .offset = {0, -120},
                                    .size = {500, 44},
                                    .fontSize = 28,
                                    .color = theme::kWhite});

  eng::UIProgressBar& bar =
      kit.bar(canvas, "FirstScreenBar",
              {.anchor = {0.5f, 0}, .offset = {0, safe::kBottom + 130}, .size = {410, 46}});
  bar.setValue(0);
  eng::UIText& ready = kit.text(canvas, "Getting ready",
                                {.text = "Getting the salon ready...",
                                 .anchor = {0.5f, 0},
                                 .offset = {0, safe::kBottom + 190},
                                 .size = {460, 40},
                                 .fontSize = 26,
                                 .color = theme::kWhite});

  // Turned to landscape, the canvas is only 585 units tall: the logo takes the left part and
  // the words and the bar stand in a column to its right, in their portrait order (the bar
  // last), the whole group centred.
  LandscapeLayout& layout = addLandscapeLayout(engine, *canvas.getComponent<eng::UICanvas>());
  layout.add(logo, {.offset = {menu_landscape::kLogoX, 0}, .size = menu_landscape::kLogoSize});
  const float wordsX = menu_landscape::kWordsX;
  layout.add(title, {0.5f, 0.5f}, {wordsX, 95});
  layout.add(subtitle, {0.5f, 0.5f}, {wordsX, 30});
  layout.add(ready, {0.5f, 0.5f}, {wordsX, -50});
  layout.add(*bar.gameObject().parent()->getComponent<eng::UIElement>(), {0.5f, 0.5f},
             {wordsX, -105});

  engine.createObject("FirstScreen").addComponent<first_screen_controller>().bar = &bar;
}

}  // namespace content
