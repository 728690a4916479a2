// Scene 1, the loading screen: a bar filling for 182 frames, the plain label or the one that
// tells an advertisement may come, then the target scene.

#include "scenes/common_pieces.h"
#include "scenes/landscape_layout.h"
#include "scenes/menu_landscape.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "shell/LoadingScreen.h"

namespace content {

void buildLoadingScreen(eng::Engine& engine) {
  SceneKit kit(engine);
  addFittedCamera(engine, {0.93f, 0.85f, 0.98f, 1});
  kit.background("backgrounds/scene1_loading");

  eng::GameObject& canvas = addUiCanvas(engine);
  eng::UIImage& logo =
      kit.image(canvas, "Logo", {.art = "ui/logo", .offset = {0, 170}, .size = {220, 220}});
  logo.raycastTarget = false;
  eng::UIProgressBar& bar = kit.bar(canvas, "LoadingBar", {.offset = {0, -40}, .size = {410, 46}});

  eng::UIText& plain = kit.text(canvas, "LoadingText",
                                {.text = "Loading...",
                                 .offset = {0, -110},
                                 .size = {460, 50},
                                 .fontSize = 36,
                                 .color = theme::kInk});
  plain.bold = true;
  eng::UIText& withAd = kit.text(canvas, "AdsLoadingText",
                                 {.text = "Loading... an advert may show",
                                  .offset = {0, -110},
                                  .size = {500, 50},
                                  .fontSize = 30,
                                  .color = theme::kInk});

  // Turned to landscape: the logo on the left, the bar with either label to its right (the
  // first screen's arrangement, so the two screens follow each other without a jump).
  LandscapeLayout& layout = addLandscapeLayout(engine, *canvas.getComponent<eng::UICanvas>());
  layout.add(logo, {.offset = {menu_landscape::kLogoX, 0}, .size = menu_landscape::kLogoSize});
  layout.add(*bar.gameObject().parent()->getComponent<eng::UIElement>(), {0.5f, 0.5f},
             {menu_landscape::kWordsX, 30});
  layout.add(plain, {0.5f, 0.5f}, {menu_landscape::kWordsX, -40});
  layout.add(withAd, {0.5f, 0.5f}, {menu_landscape::kWordsX, -40});

  LoadingScreen& loading = engine.createObject("LoadingScreen").addComponent<LoadingScreen>();
  loading.bar = &bar;
  loading.loadingtext = &plain.gameObject();
  loading.adsloadingtext = &withAd.gameObject();
}

}  // namespace content
