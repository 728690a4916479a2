// Scene 4, the hand overview: the whole hand in the chosen skin tone with a collider on each
// finger, the design each visited finger received, the hint bar, the white overlay of a tap,
// the leave and camera buttons that appear once a finger was chosen, the photo corner (capture
// camera, flash, share panel, saved notice) and the play scene's settings popup.
//
// Creation order: the hand navigation comes before the design record, so the navigation's
// start-up clears the current-finger flags before the record shows the visited fingers.

#include <string>
#include <vector>

#include "capture/ScreenshotController.h"
#include "capture/SharingController.h"
#include "design/Nail_Match.h"
#include "level/Hand_working.h"
#include "scenes/assets.h"
#include "scenes/common_pieces.h"
#include "scenes/design_catalogue.h"
#include "scenes/hand_layout.h"
#include "scenes/hand_look.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "scenes/touch_guard.h"

namespace content {

namespace {

// Draw order on the hand: the hand, then colour or glitter, pattern, jewel.
constexpr int kHandOrder = 0;
constexpr int kColourOrder = 1;
constexpr int kPatternOrder = 2;
constexpr int kJewelOrder = 3;

// The photo (1018 x 656) shows the fingers and the back of the hand across the background's width.
constexpr float kCaptureSize = 3.48f;
constexpr eng::Vec3 kCapturePosition{0, -0.95f, -10};

struct FingerLists {
  std::vector<eng::GameObject*>* colours;
  std::vector<eng::GameObject*>* glitters;
  std::vector<eng::GameObject*>* patterns;
  std::vector<eng::GameObject*>* jewels;
};

FingerLists listsOf(Nail_Match& m, int finger) {
  switch (finger) {
    case 1:
      return {&m.Colors_Matching1, &m.Glitter_Matching1, &m.Pattern_Matching1, &m.Ring_Matching1};
    case 2:
      return {&m.Colors_Matching2, &m.Glitter_Matching2, &m.Pattern_Matching2, &m.Ring_Matching2};
    case 3:
      return {&m.Colors_Matching3, &m.Glitter_Matching3, &m.Pattern_Matching3, &m.Ring_Matching3};
    case 4:
      return {&m.Colors_Matching4, &m.Glitter_Matching4, &m.Pattern_Matching4, &m.Ring_Matching4};
    default:
      return {&m.Colors_Matching5, &m.Glitter_Matching5, &m.Pattern_Matching5, &m.Ring_Matching5};
  }
}

// One display list of a finger: a hidden picture per item, laid on that finger's nail.
template <std::size_t N>
void fillList(SceneKit& kit, eng::GameObject& hand, const FingerLayout& finger, const char* family,
              const std::array<const char*, N>& names, int order,
              std::vector<eng::GameObject*>& list) {
  const float scale = finger.nailWidth / kDesignNailWidth;
  for (std::size_t k = 0; k < N; ++k) {
    const std::string file = itemFile(static_cast<int>(k), names[k]);
    eng::SpriteRenderer& s =
        kit.sprite(std::string(finger.colliderName) + "_" + family + "_" + file,
                   std::string("nails_hand/") + family + "/" + file,
                   {finger.nailCentre.x, finger.nailCentre.y, 0}, order, &hand);
    eng::Transform& t = s.transform();
    t.setLocalEulerAngles({0, 0, finger.axisDegrees});
    t.setLocalScale({scale, scale, 1});
    s.gameObject().setActive(false);
    list.push_back(&s.gameObject());
  }
}

struct Hand {
  eng::GameObject* picture = nullptr;
  std::vector<eng::Collider2D*> fingers;
};

Hand addHand(SceneKit& kit) {
  Hand hand;
  eng::SpriteRenderer& picture =
      kit.sprite("Hand", HandLook::handArt(), kWholeHandPosition, kHandOrder, nullptr, kHandPivot);
  hand.picture = &picture.gameObject();
  hand.picture->transform().setLocalScale({kWholeHandScale, kWholeHandScale, 1});
  for (const FingerLayout& f : kFingers) {
    eng::GameObject& o = kit.engine().createObject(f.colliderName, hand.picture);
    eng::PolygonCollider2D& c = o.addComponent<eng::PolygonCollider2D>();
    c.points.assign(f.collider.begin(), f.collider.end());
    hand.fingers.push_back(&c);
  }
  return hand;
}

void addDesignRecord(SceneKit& kit, eng::GameObject& hand) {
  Nail_Match& record = kit.engine().createObject("Nail_Match").addComponent<Nail_Match>();
  for (const FingerLayout& f : kFingers) {
    const FingerLists lists = listsOf(record, f.number);
    fillList(kit, hand, f, "polish", kPolishColours, kColourOrder, *lists.colours);
    fillList(kit, hand, f, "glitter", kGlitterColours, kColourOrder, *lists.glitters);
    fillList(kit, hand, f, "patterns", kPatterns, kPatternOrder, *lists.patterns);
    fillList(kit, hand, f, "jewels", kJewels, kJewelOrder, *lists.jewels);
  }

  eng::GameObject& sparkleObject = kit.engine().createObject("DesignSparkle");
  sparkleObject.transform().setPosition({0, 0.4f, 0});
  eng::ParticleSystem& sparkle = sparkleObject.addComponent<eng::ParticleSystem>();
  sparkle.sprite = Assets::get().sprite("particles/star");
  sparkle.color = {1, 0.85f, 0.35f, 1};
  sparkle.playOnEnable = false;
  sparkle.burst = 40;
  sparkle.ratePerSecond = 20;
  sparkle.duration = 0.6f;
  sparkle.lifetime = 1.2f;
  sparkle.spreadRadius = 2.2f;
  sparkle.speedMin = 1.5f;
  sparkle.speedMax = 3.5f;
  sparkle.sortingOrder = 60;
  record.Particles = &sparkle;
}

// The finger view of the navigation, hidden in this arrangement (the finger scene is a scene of
// its own): a close-up finger and its "back" control, which returns to the whole hand.
eng::GameObject& addFingerView(SceneKit& kit, eng::GameObject*& backButton) {
  eng::GameObject& view = kit.engine().createObject("Finger");
  kit.sprite("FingerCloseUp", HandLook::fingerArt(), {0, 1.8f, 0}, kHandOrder, &view,
             {0.5f, 0.837f});
  eng::SpriteRenderer& back = kit.sprite("back", "ui/buttons/back", {-3.9f, 6.6f, 0}, 90, &view);
  back.gameObject().addComponent<eng::BoxCollider2D>().size = {1.5f, 1.56f};
  backButton = &back.gameObject();
  view.setActive(false);
  return view;
}

struct PhotoCorner {
  ScreenshotController* capture = nullptr;
  eng::GameObject* sharePanel = nullptr;
};

PhotoCorner addPhotoCorner(SceneKit& kit, eng::Camera& mainCamera, eng::GameObject& popups,
                           const Hand& hand) {
  eng::Engine& e = kit.engine();
  PhotoCorner corner;

  Popup share = addPopup(e, popups, "SharePanel", "ui/panels/panel_share", {490, 430}, "");
  // The picture's well is 836 x 558 pixels, 72 from the left and 70 from the top.
  eng::UIImage& preview =
      kit.image(*share.frame, "SharingReference", {}, {0.5f, 0.5f}, {0, 40.5f}, {418, 279});
  preview.raycastTarget = false;
  preview.preserveAspect = true;
  eng::UIButton& save =
      kit.button(*share.frame, "SaveButton", "ui/buttons/save", {0.5f, 0}, {-80, 58}, {90, 94});
  eng::UIButton& close =
      kit.button(*share.frame, "ShareClose", "ui/buttons/close", {0.5f, 0}, {80, 58}, {86, 90});
  TouchGuard& guard = share.root->addComponent<TouchGuard>();
  guard.colliders.assign(hand.fingers.begin(), hand.fingers.end());

  SharingController& sharing = mainCamera.gameObject().addComponent<SharingController>();
  sharing.SharingPanel = share.root;
  sharing.SharingReference = &preview;
  corner.sharePanel = share.root;

  // The saved notice rests just below the screen's bottom edge and slides up into view.
  eng::UIImage& notice = kit.image(popups, "SavedText", "ui/panels/notice", {0.5f, 0},
                                   {0, ScreenshotController::kNoticeHiddenY}, {320, 75});
  notice.pivot = {0.5f, 1};
  notice.raycastTarget = false;
  kit.text(notice.gameObject(), "SavedLabel", "Saved to gallery", {0.5f, 0.5f}, {24, 0}, {270, 50},
           22, theme::kWhite)
      .bold = true;

  eng::UIImage& flash =
      kit.panel(popups, "FlashEffect", theme::kWhite, {0.5f, 0.5f}, {0, 0}, {600, 1400});
  flash.raycastTarget = false;
  flash.gameObject().setActive(false);

  eng::GameObject& cameraObject = e.createObject("CaptureCamera");
  cameraObject.transform().setPosition(kCapturePosition);
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  camera.isMain = false;
  camera.orthographicSize = kCaptureSize;
  camera.backgroundColor = {0.91f, 0.84f, 0.98f, 1};
  ScreenshotController& capture = cameraObject.addComponent<ScreenshotController>();
  capture.SavedText = &notice.gameObject();
  capture.FlashEffect = &flash.gameObject();
  corner.capture = &capture;

  ScreenshotController* photo = &capture;
  save.addOnClick([photo] { photo->runOperation("SavingImage"); });
  close.addOnClick([photo] { photo->runOperation("exit_shot"); });
  return corner;
}

}  // namespace

void buildHandOverview(eng::Engine& engine) {
  SceneKit kit(engine);
  PlaySceneOptions options;
  options.background = {0.91f, 0.84f, 0.98f, 1};
  PlaySceneBasics basics = addPlaySceneBasics(engine, options);
  kit.background("backgrounds/scene4_hand_overview");
  eng::GameObject& canvas = *basics.canvas;

  const Hand hand = addHand(kit);
  eng::GameObject* backButton = nullptr;
  eng::GameObject& fingerView = addFingerView(kit, backButton);

  // The overlay of a finger tap: a soft white veil over the hand, which touches pass through.
  eng::UIImage& white =
      kit.panel(canvas, "White_Image", {1, 1, 1, 0.45f}, {0.5f, 0.5f}, {0, 0}, {600, 1400});
  white.raycastTarget = false;
  white.gameObject().setActive(false);

  eng::UIImage& bar =
      kit.image(canvas, "Bar", "ui/panels/notice", {0.5f, 1}, {40, -(safe::kTop + 44)}, {360, 84});
  bar.raycastTarget = false;
  kit.text(bar.gameObject(), "BarText", "Tap a finger to begin", {0.5f, 0.5f}, {24, 0}, {300, 60},
           22, theme::kWhite)
      .bold = true;

  Hand_working& navigation = engine.createObject("Hand_working").addComponent<Hand_working>();
  addDesignRecord(kit, *hand.picture);
  Nail_Match* record = engine.findComponent<Nail_Match>();

  eng::UIButton& leave = kit.button(canvas, "backing_btn", "ui/buttons/leave", {0, 0},
                                    {safe::kSide + 50, safe::kBottom + 50}, {96, 100},
                                    [record] { record->load_scene(); });
  leave.gameObject().setActive(false);
  eng::UIButton& cameraButton = kit.button(canvas, "camera_btn", "ui/buttons/camera", {1, 0},
                                           {-(safe::kSide + 52), safe::kBottom + 52}, {100, 104});
  cameraButton.gameObject().setActive(false);

  navigation.White_Image = &white.gameObject();
  navigation.Hand = hand.picture;
  navigation.Finger = &fingerView;
  navigation.Bar = &bar.gameObject();
  navigation.Back_btn = backButton;
  navigation.backing_btn = &leave.gameObject();
  navigation.camera_btn = &cameraButton.gameObject();

  const PhotoCorner corner =
      addPhotoCorner(kit, *basics.camera, *basics.settings.panel.root->parent(), hand);
  corner.capture->screenbtn = &cameraButton;
  corner.capture->settingbtn = basics.settings.openButton;
  corner.capture->scene_out = &leave;
  ScreenshotController* photo = corner.capture;
  cameraButton.addOnClick([photo] { photo->runOperation("takeScreenShot"); });
}

}  // namespace content
