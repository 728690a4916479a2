// Scene 3, the hand selection: three hands on a carousel standing on the stage (the front one
// large, opaque, touchable and sparkling, the two behind it smaller and half transparent), the
// two arrows that turn it, and the play scene's settings popup. Touching the front hand records
// its look and opens its hand overview through the loading screen: the hand chosen last goes on
// where it was, another hand starts fresh.

#include <string>

#include "scenes/assets.h"
#include "scenes/common_pieces.h"
#include "scenes/hand_look.h"
#include "scenes/hands_landscape.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "shell/Select_Scene.h"
#include "shell/Swipe_Script.h"
#include "shell/scene_numbers.h"

namespace content {

namespace {

constexpr int kHandOverviewScene = scene_numbers::kHandOverview;
// The card pictures are 3.8 x 5.6 units; the front one stands on the stage (world y -4).
constexpr eng::Vec2 kCardSize{3.8f, 5.6f};
constexpr eng::Vec3 kBackLeft{-3.3f, -0.4f, 0};
constexpr eng::Vec3 kFront{0, -1.5f, 0};
constexpr eng::Vec3 kBackRight{3.3f, -0.4f, 0};
// The arrows rest at scale 0.8; their touch area reaches beyond the drawn arrow (1.4 units) to
// 1.5 units across, 48 dp on a 360-dp phone.
constexpr eng::Vec2 kArrowSize{1.9f, 1.9f};

eng::ParticleSystem& addSparkle(eng::Engine& engine, eng::GameObject& card) {
  eng::GameObject& o = engine.createObject("Sparkle", &card);
  o.transform().setLocalPosition({0, 0.6f, 0});
  eng::ParticleSystem& p = o.addComponent<eng::ParticleSystem>();
  p.sprite = Assets::get().sprite("particles/sparkle");
  p.color = {1, 0.95f, 0.6f, 1};
  p.playOnEnable = false;
  p.loop = true;
  p.ratePerSecond = 14;
  p.burst = 6;
  p.lifetime = 1.1f;
  p.speedMin = 0.4f;
  p.speedMax = 1.2f;
  p.gravity = 0.3f;
  p.spreadRadius = 1.6f;
  p.sortingOrder = 20;
  return p;
}

eng::GameObject& addCard(SceneKit& kit, const char* name, SkinTone tone, eng::Vec3 at,
                         float scale) {
  eng::SpriteRenderer& s = kit.sprite(name, HandLook::cardArt(tone), at, 5);
  eng::GameObject& card = s.gameObject();
  card.transform().setLocalScale({scale, scale, 1});
  card.addComponent<eng::BoxCollider2D>().size = kCardSize;
  Select_Scene& select = card.addComponent<Select_Scene>();
  select.Scene_lvl = kHandOverviewScene;
  // Another hand starts fresh; the hand chosen last keeps its progress, so coming back to it
  // from a finger shows the designs its fingers received.
  select.special = tone != HandLook::chosen;
  card.addComponent<HandLookPick>().tone = tone;
  return card;
}

eng::GameObject& addArrow(SceneKit& kit, const char* name, std::string_view art, eng::Vec3 at) {
  eng::GameObject& arrow = kit.sprite(name, art, at, 10).gameObject();
  arrow.transform().setLocalScale(
      {Swipe_Script::kArrowRestScale, Swipe_Script::kArrowRestScale, 1});
  arrow.addComponent<eng::BoxCollider2D>().size = kArrowSize;
  return arrow;
}

// Turned to landscape the carousel fills the window's height in its middle, the title and the
// hint stand above the back cards, the arrows at the window's sides and the gear in the top
// right corner.
void addLandscape(eng::Engine& engine, PlaySceneBasics& basics, eng::UIText& title,
                  eng::UIText& hint, eng::GameObject& advance, eng::GameObject& back) {
  LandscapeLayout& layout =
      addLandscapeLayout(engine, *basics.canvas->getComponent<eng::UICanvas>());
  layout.add(title, {0.5f, 1}, {0, -hands_landscape::kCarouselTitleY});
  // One line across the wide window, clear of the back cards below.
  layout.add(hint, {.anchor = {0.5f, 1},
                    .offset = {0, -hands_landscape::kCarouselHintY},
                    .size = eng::Vec2{720, 44}});
  hands_landscape::placeGear(layout, *basics.settings.openButton);
  hands_landscape::addCarouselInWindow(engine, layout, advance, back, kArrowSize.x / 2);
  content::addLandscapeView(engine, *basics.camera, layout, [](float, float height) {
    return hands_landscape::carouselView(height);
  });
}

}  // namespace

void buildHandSelection(eng::Engine& engine) {
  SceneKit kit(engine);
  PlaySceneOptions options;
  options.background = {0.75f, 0.93f, 0.95f, 1};
  PlaySceneBasics basics = addPlaySceneBasics(engine, options);
  kit.background("backgrounds/scene3_hand_selection");

  eng::UIText& title = kit.text(*basics.canvas, "Title",
                                {.text = "Choose a hand",
                                 .anchor = {0.5f, 1},
                                 .offset = {0, -(safe::kTop + 130)},
                                 .size = {460, 70},
                                 .fontSize = 46,
                                 .color = theme::kInk});
  title.bold = true;
  eng::UIText& hint = kit.text(*basics.canvas, "Hint",
                               {.text = "Turn with the arrows, touch the hand in front",
                                .anchor = {0.5f, 1},
                                .offset = {0, -(safe::kTop + 185)},
                                .size = {460, 44},
                                .fontSize = 24,
                                .color = theme::kInk});

  // Obj2 starts in front; the arrows' start-up gives the others their half transparency.
  constexpr float kBack = Swipe_Script::kBackScale;
  eng::GameObject* cards[3] = {
      &addCard(kit, "Obj1", SkinTone::Medium, kBackLeft, kBack),
      &addCard(kit, "Obj2", SkinTone::Light, kFront, 1),
      &addCard(kit, "Obj3", SkinTone::Dark, kBackRight, kBack),
  };
  eng::ParticleSystem* sparkles[3];
  for (int i = 0; i < 3; ++i) sparkles[i] = &addSparkle(engine, *cards[i]);

  // The advancing arrow is the left one: it brings the left hand to the front.
  eng::GameObject& advance = addArrow(kit, "left_Btn", "ui/buttons/arrow_left", {-2.4f, -6.4f, 0});
  eng::GameObject& back = addArrow(kit, "Right_btn", "ui/buttons/arrow_right", {2.4f, -6.4f, 0});
  for (eng::GameObject* arrow : {&advance, &back}) {
    Swipe_Script& swipe = arrow->addComponent<Swipe_Script>();
    swipe.Front_move = arrow == &advance;
    swipe.left_Btn = &advance;
    swipe.Right_btn = &back;
    swipe.Obj1 = cards[0];
    swipe.Obj2 = cards[1];
    swipe.Obj3 = cards[2];
    swipe.parti_1 = sparkles[0];
    swipe.parti_2 = sparkles[1];
    swipe.parti_3 = sparkles[2];
  }
  addLandscape(engine, basics, title, hint, advance, back);
}

}  // namespace content
