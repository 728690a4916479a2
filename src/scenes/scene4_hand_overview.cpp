// Scene 4, the hand overview: the whole hand in the chosen skin tone with a collider on each
// finger, the design each visited finger received, the hint bar, the white overlay of a tap,
// the leave and camera buttons that appear once a finger was chosen, the photo corner (capture
// camera, flash, share panel, saved notice) and the play scene's settings popup.
//
// Creation order: the hand navigation comes before the design record, so the navigation's
// start-up clears the current-finger flags before the record shows the visited fingers.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "capture/ScreenshotController.h"
#include "design/Nail_Match.h"
#include "level/Hand_working.h"
#include "scenes/album_popup.h"
#include "scenes/assets.h"
#include "scenes/common_pieces.h"
#include "scenes/hand_layout.h"
#include "scenes/hand_look.h"
#include "scenes/hand_overview_designs.h"
#include "scenes/hand_overview_hint.h"
#include "scenes/hand_overview_photo.h"
#include "scenes/hands_landscape.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"

namespace content {

namespace {

struct Hand {
  eng::GameObject* picture = nullptr;
  std::vector<eng::Collider2D*> fingers;
};

// A finger's touch area: its outline, the edge fingers' outer side moved out by kEdgeFingerReach.
std::vector<eng::Vec2> touchArea(const FingerLayout& f) {
  std::vector<eng::Vec2> points(f.collider.begin(), f.collider.end());
  const bool little = f.number == 1, thumb = f.number == 5;
  if (!little && !thumb) return points;
  // Across the finger, from its left side to its right (the top edge of the outline).
  const eng::Vec2 across{points[1].x - points[0].x, points[1].y - points[0].y};
  const float length = std::sqrt(across.x * across.x + across.y * across.y);
  const float reach = (thumb ? kEdgeFingerReach : -kEdgeFingerReach) / length;
  // The outline runs tip-left, tip-right, base-right, base-left.
  for (std::size_t i :
       little ? std::array<std::size_t, 2>{0, 3} : std::array<std::size_t, 2>{1, 2}) {
    points[i].x += across.x * reach;
    points[i].y += across.y * reach;
  }
  return points;
}

Hand addHand(SceneKit& kit) {
  Hand hand;
  eng::SpriteRenderer& picture =
      kit.sprite("Hand", HandLook::handArt(), kWholeHandPosition, kHandOrder, nullptr, kHandPivot);
  hand.picture = &picture.gameObject();
  hand.picture->transform().setLocalScale({kWholeHandScale, kWholeHandScale, 1});
  // Decided: no Nails_OnOff marker on the fingers. A tap zooms onto the finger at once and opens
  // its scene, so a "selected" marker would never be seen; the fingers show their designs.
  for (const FingerLayout& f : kFingers) {
    eng::GameObject& o = kit.engine().createObject(f.colliderName, hand.picture);
    eng::PolygonCollider2D& c = o.addComponent<eng::PolygonCollider2D>();
    c.points = touchArea(f);
    hand.fingers.push_back(&c);
  }
  return hand;
}

// The finger view of the navigation, hidden in this arrangement (the finger scene is a scene of
// its own): a close-up finger and its "back" control, which returns to the whole hand.
eng::GameObject& addFingerView(SceneKit& kit, eng::GameObject*& backButton) {
  eng::GameObject& view = kit.engine().createObject("Finger");
  kit.sprite("FingerCloseUp", HandLook::fingerArt(), {0, 1.8f, 0}, kHandOrder, &view,
             kCloseUpPivot);
  eng::SpriteRenderer& back = kit.sprite("back", "ui/buttons/back", {-3.9f, 6.6f, 0}, 90, &view);
  back.gameObject().addComponent<eng::BoxCollider2D>().size = {1.5f, 1.56f};
  backButton = &back.gameObject();
  view.setActive(false);
  return view;
}

// Turned to landscape the hand fills the window's height at its left, and the hint with the row
// of leave, album and camera buttons below it stand in the column to its right, clear of the
// fingers; the gear takes the top right corner. A tapped finger's zoom ends in the window's
// middle.
void addLandscape(eng::Engine& engine, PlaySceneBasics& basics, const eng::Transform& hand,
                  eng::UIElement& bar, eng::UIButton& leave, eng::UIButton& album,
                  eng::UIButton& camera) {
  LandscapeLayout& layout =
      addLandscapeLayout(engine, *basics.canvas->getComponent<eng::UICanvas>());
  constexpr eng::Vec2 kColumn{hands_landscape::kColumnX, 0.5f};
  layout.add(bar, kColumn, {0, 90});
  layout.add(*leave.element(), kColumn, {-130, -70});
  layout.add(*album.element(), kColumn, {0, -70});
  layout.add(*camera.element(), kColumn, {130, -70});
  hands_landscape::placeGear(layout, *basics.settings.openButton);
  content::addLandscapeView(engine, *basics.camera, layout, hands_landscape::kHandView);
  hands_landscape::addViewFollowsZoom(engine, layout, *basics.camera, hand, kWholeHandScale);
}

}  // namespace

void buildHandOverview(eng::Engine& engine) {
  SceneKit kit(engine);
  PlaySceneOptions options;
  options.background = {0.91f, 0.84f, 0.98f, 1};
  PlaySceneBasics basics = addPlaySceneBasics(engine, options);
  kit.background("backgrounds/scene4_hand_overview");
  // The towel under the hand (x -3.2 .. 3.95, from y 2.6 down past the bottom), a picture of its
  // own so the background's copies beside the play area show no second towel.
  constexpr float kBackgroundPixelsPerUnit = 50;
  eng::SpriteRenderer& towel = kit.sprite("Towel", "backgrounds/scene4_towel", {0.375f, -4.7f, 0},
                                          kBackgroundSortingOrder + 1);
  towel.sprite = Assets::get().sprite("backgrounds/scene4_towel", towel.sprite.pivot,
                                      kBackgroundPixelsPerUnit);
  eng::GameObject& canvas = *basics.canvas;

  const Hand hand = addHand(kit);
  eng::GameObject* backButton = nullptr;
  eng::GameObject& fingerView = addFingerView(kit, backButton);

  // The overlay of a finger tap: a soft white veil over the hand, which touches pass through.
  eng::UIImage& white = kit.cover(canvas, "White_Image", {.color = {1, 1, 1, 0.45f}});
  white.raycastTarget = false;
  white.gameObject().setActive(false);

  // The hint is a flat note, not a button: no icon, no shadow; its text follows the progress.
  eng::UIImage& bar = kit.image(canvas, "Bar",
                                {.art = "ui/panels/hint",
                                 .anchor = {0.5f, 1},
                                 .offset = {40, -(safe::kTop + 44)},
                                 .size = {360, 75}});
  bar.raycastTarget = false;
  eng::UIText& hint =
      kit.text(bar.gameObject(), "BarText",
               {.text = HandHint::kFirst, .size = {330, 60}, .fontSize = 22, .color = theme::kInk});
  hint.bold = true;
  bar.gameObject().addComponent<HandHint>().text = &hint;

  Hand_working& navigation = engine.createObject("Hand_working").addComponent<Hand_working>();
  Nail_Match* record = &addDesignRecord(kit, *hand.picture);

  eng::UIButton& leave = kit.button(canvas, "backing_btn",
                                    {.art = "ui/buttons/leave",
                                     .anchor = {0, 0},
                                     .offset = {safe::kSide + 50, safe::kBottom + 50},
                                     .size = {96, 100},
                                     .onClick = [record] { record->load_scene(); }});
  leave.gameObject().setActive(false);
  eng::UIButton& cameraButton = kit.button(canvas, "camera_btn",
                                           {.art = "ui/buttons/camera",
                                            .anchor = {1, 0},
                                            .offset = {-(safe::kSide + 52), safe::kBottom + 52},
                                            .size = {100, 104}});
  cameraButton.gameObject().setActive(false);

  navigation.White_Image = &white.gameObject();
  navigation.Hand = hand.picture;
  navigation.Finger = &fingerView;
  navigation.Bar = &bar.gameObject();
  navigation.Back_btn = backButton;
  navigation.backing_btn = &leave.gameObject();
  navigation.camera_btn = &cameraButton.gameObject();

  const HandPhotoCorner corner =
      addHandPhotoCorner(kit, *basics.camera, *basics.settings.panel.root->parent(), hand.fingers);
  corner.capture->screenbtn = &cameraButton;
  corner.capture->settingbtn = basics.settings.openButton;
  corner.capture->scene_out = &leave;
  ScreenshotController* photo = corner.capture;
  cameraButton.addOnClick([photo] { photo->runOperation("takeScreenShot"); });

  // "My photos", between the leave and camera buttons.
  const Album album = addAlbum(kit, *basics.settings.panel.root->parent(), canvas, {0.5f, 0},
                               {0, safe::kBottom + 50});
  addLandscape(engine, basics, hand.picture->transform(), bar, leave, *album.button, cameraButton);
}

}  // namespace content
