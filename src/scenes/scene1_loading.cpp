// Scene 1, the loading screen: a bar filling for 182 frames, the plain label or the one that
// tells an advertisement may come, then the target scene.

#include "scenes/common_pieces.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "shell/LoadingScreen.h"

namespace content {

void buildLoadingScreen(eng::Engine& engine) {
  SceneKit kit(engine);
  addFittedCamera(engine, {0.93f, 0.85f, 0.98f, 1});
  kit.background("backgrounds/scene1_loading");

  eng::GameObject& canvas = addUiCanvas(engine);
  kit.image(canvas, "Logo", {.art = "ui/logo", .offset = {0, 170}, .size = {220, 220}})
      .raycastTarget = false;
  eng::UIProgressBar& bar = kit.bar(canvas, "LoadingBar", {.offset = {0, -40}, .size = {410, 46}});

  eng::UIText& plain = kit.text(canvas, "LoadingText",
                                {.text = "Loading...",
                                 .offset = {0, -110},
                                 .size = {460, 50},
                                 .fontSize = 36,
                                 .color = theme::kInk});
  plain.bold = true;
  eng::GameObject& withAd = kit.text(canvas, "AdsLoadingText",
                                     {.text = "Loading... an advert may show",
                                      .offset = {0, -110},
                                      .size = {500, 50},
                                      .fontSize = 30,
                                      .color = theme::kInk})
                                .gameObject();

  LoadingScreen& loading = engine.createObject("LoadingScreen").addComponent<LoadingScreen>();
  loading.bar = &bar;
  loading.loadingtext = &plain.gameObject();
  loading.adsloadingtext = &withAd;
}

}  // namespace content
