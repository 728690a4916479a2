#include "scenes/finger_visit.h"

#include "design/Nail_Match.h"
#include "design/Nail_color_stored.h"
#include "scenes/assets.h"
#include "scenes/common_pieces.h"
#include "scenes/finger_scene_photo.h"
#include "scenes/hand_look.h"
#include "scenes/hand_stage_shows.h"
#include "scenes/hands_landscape.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "shell/Banner_Show_off.h"

namespace content {

namespace {

using namespace visit;

constexpr eng::Color kSceneColour{1.0f, 0.94f, 0.86f, 1};
constexpr int kHandOrder = 0;
// The photo shows the fingers and the back of the hand.
constexpr eng::Vec3 kPhotoCentre{0.35f, -1.0f, 0};
constexpr float kPhotoHalfHeight = 4.1f;

// Confetti falling from above the screen for as long as the scene shows.
eng::ParticleSystem& confetti(eng::Engine& e) {
  eng::GameObject& o = e.createObject("Confetti");
  o.transform().setPosition({0, 10, 0});
  auto& p = o.addComponent<eng::ParticleSystem>();
  p.sprite = Assets::get().sprite("particles/heart");
  p.color = {1, 0.6f, 0.8f, 1};
  p.loop = true;
  p.burst = 0;
  p.ratePerSecond = 8;
  p.lifetime = 4;
  p.speedMin = 0.5f;
  p.speedMax = 1.5f;
  p.gravity = -1.2f;
  p.spreadRadius = 5;
  p.sortingOrder = 70;
  return p;
}

void fill(const DesignLists& lists, const design::FingerLists& into) {
  into.colours = lists.colours;
  into.glitters = lists.glitters;
  into.patterns = lists.patterns;
  into.jewels = lists.jewels;
}

// Turned to landscape the hand fills the window's height at its left, as on the hand overview,
// and the title with the back and camera buttons below it stand in the column to its right; the
// gear takes the top right corner.
void addLandscape(eng::Engine& e, PlaySceneBasics& basics, eng::UIText& title, eng::UIButton& leave,
                  eng::UIButton& camera) {
  LandscapeLayout& layout = addLandscapeLayout(e, *basics.canvas->getComponent<eng::UICanvas>());
  constexpr eng::Vec2 kColumn{hands_landscape::kColumnX, 0.5f};
  layout.add(title, kColumn, {0, 90});
  layout.add(*leave.element(), kColumn, {-80, -70});
  layout.add(*camera.element(), kColumn, {80, -70});
  hands_landscape::placeGear(layout, *basics.settings.openButton);
  content::addLandscapeView(e, *basics.camera, layout, hands_landscape::kHandView);
}

}  // namespace

void buildFingerVisit(eng::Engine& e) {
  SceneKit kit(e);
  PlaySceneOptions options;
  options.background = kSceneColour;
  PlaySceneBasics basics = addPlaySceneBasics(e, options);
  e.createObject("BannerOff").addComponent<Banner_Show_off>();
  kit.background("backgrounds/scene6_celebration");

  eng::SpriteRenderer& hand =
      kit.sprite("Hand", HandLook::handArt(), kHandPosition, kHandOrder, nullptr, kHandPivot);
  hand.transform().setLocalScale({kHandScale, kHandScale, 1});

  // First the record of the design just made (and of the other fingers), then its replay.
  auto& record = e.createObject("Nail_Match").addComponent<Nail_Match>();
  record.Particles = &confetti(e);
  auto& finished = e.createObject("Nail_color_stored").addComponent<Nail_color_stored>();
  for (const FingerLayout& f : kFingers) {
    const DesignLists others = addDesignLists(e, hand.gameObject(), f, "record", false);
    const DesignLists current = addDesignLists(e, hand.gameObject(), f, "finished", true);
    fill(others, record.fingerLists(f.number));
    fill(current, finished.fingerLists(f.number));
  }
  // What the record does not keep (the stage's polish, the stickers, whether a colour was picked)
  // shows beside it, as on the hand overview.
  auto& truth = e.createObject("HandDesignTruth").addComponent<HandDesignTruth>();
  for (const FingerLayout& f : kFingers) {
    HandDesignTruth::FingerShows& shows = truth.fingers[static_cast<std::size_t>(f.number - 1)];
    addStageShows(kit, hand.gameObject(), f, 1, 2, shows);
    shows.colourLists = {
        &record.fingerLists(f.number).colours, &record.fingerLists(f.number).glitters,
        &finished.fingerLists(f.number).colours, &finished.fingerLists(f.number).glitters};
  }

  eng::GameObject& ui = *basics.canvas;
  eng::UIText& title = kit.text(ui, "Title",
                                {.text = "Beautiful nails!",
                                 .anchor = {0.5f, 1},
                                 .offset = {0, -(safe::kTop + 130)},
                                 .size = {460, 70},
                                 .fontSize = 46,
                                 .color = theme::kPink});
  title.bold = true;
  Nail_color_stored* back = &finished;
  eng::UIButton& leave = kit.button(ui, "BackToHands",
                                    {.art = "ui/buttons/back",
                                     .anchor = {0, 0},
                                     .offset = {safe::kSide + 50, safe::kBottom + 50},
                                     .size = {96, 100},
                                     .onClick = [back] { back->runOperation("load_scene"); }});
  eng::UIButton& cameraButton = kit.button(ui, "Camera_btn",
                                           {.art = "ui/buttons/camera",
                                            .anchor = {1, 0},
                                            .offset = {-(safe::kSide + 52), safe::kBottom + 52},
                                            .size = {100, 104}});

  PhotoCornerOptions photo;
  photo.viewCentre = kPhotoCentre;
  photo.viewHalfHeight = kPhotoHalfHeight;
  photo.background = kSceneColour;
  photo.cameraButton = &cameraButton;
  photo.settingsButton = basics.settings.openButton;
  photo.leaveButton = &leave;
  addPhotoCorner(e, *basics.camera, photo);
  addLandscape(e, basics, title, leave, cameraButton);
}

}  // namespace content
