// The hand overview: finger taps, the zoom and its stored values, the back control, the buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/Hand_working.h"
#include "platform/backend/null/headless_engine.h"
#include "shell/UiControl.h"
#include "support/scene_numbers.h"
#include "support/sound_bank.h"
#include "support/test_player.h"

namespace {

// One step at 60 frames a second. Tests subtract it from a wait to stop one frame short of a
// deadline, or to allow for the frame a tap has already used up.
constexpr float kFrame = 1.0f / 60.0f;
// Serves both as the pose build() gives the picture and as the pose the zoom-out has to end on, so
// a change here moves the set-up and the expectation together.
const eng::Vec3 kWholeHandPosition{0.37f, -5.73f, 0};
constexpr float kWholeHandScale = 0.86f;

// The object pointers are refilled by build() whenever the hand scene starts, so after a return
// from the finger scene they refer to the new objects. The tests read them only while the hand
// scene is current.
class HandOverview : public ::testing::Test {
 protected:
  eng::HeadlessEngine engine;
  eng::ScriptedPlayer player{engine};
  Hand_working* hand = nullptr;
  eng::GameObject *picture = nullptr, *white = nullptr, *bar = nullptr, *backButton = nullptr;
  eng::GameObject *finger = nullptr, *backing = nullptr, *camera = nullptr;

  void SetUp() override {
    test_support::failTestsOnMisses(player);
    engine.registerScene(kHandOverview, [this](eng::Engine& e) { build(e); });
    // One object is enough here, because the tests check that this scene becomes current and not
    // what happens in it.
    engine.registerScene(kFingerScene, [](eng::Engine& e) { e.createObject("finger scene"); });
    engine.startScene(kHandOverview);
  }

  void build(eng::Engine& e) {
    eng::GameObject& cam = e.createObject("Main Camera");
    cam.addComponent<eng::Camera>().orthographicSize = 10;
    cam.transform().setPosition({0, 0, -10});
    SoundBank::build(e);
    picture = &e.createObject("Hand");
    picture->transform().setPosition(kWholeHandPosition);
    picture->transform().setLocalScale({kWholeHandScale, kWholeHandScale, 1});
    picture->addComponent<eng::SpriteRenderer>();
    // Five fingers, the back control, and a palm that has a collider but no action of its own,
    // which lets a test separate the tap sound from the reaction to a tap.
    const char* names[] = {"lil_finger", "ring_finger", "middle_finger", "left_finger",
                           "thumb",      "back",        "palm"};
    for (int i = 0; i < 7; ++i) {
      eng::GameObject& o = e.createObject(names[i]);
      // The centres run from x = -4.5 to x = 4.5 in steps of 1.5 and the boxes are 1 wide, so a
      // gap of 0.5 keeps a tap on one object clear of its neighbour.
      o.transform().setPosition({-4.5f + 1.5f * static_cast<float>(i), 6, 0});
      o.addComponent<eng::BoxCollider2D>().size = {1, 1};
    }
    white = &e.createObject("White_Image");
    white->setActive(false);
    bar = &e.createObject("Bar");
    bar->setActive(false);
    backButton = &e.createObject("Back_btn");
    finger = &e.createObject("Finger");
    backing = &e.createObject("backing_btn");
    backing->setActive(false);
    camera = &e.createObject("camera_btn");
    camera->setActive(false);
    hand = &e.createObject("Hand_working").addComponent<Hand_working>();
    // The references are set before any frame is stepped, because the component already works on
    // the picture in its first frame.
    hand->White_Image = white;
    hand->Hand = picture;
    hand->Finger = finger;
    hand->Bar = bar;
    hand->Back_btn = backButton;
    hand->backing_btn = backing;
    hand->camera_btn = camera;
  }

  eng::Vec3 handPosition() const { return picture->transform().position(); }
};

// The first entry sets Bk_pos and clears the finger flag left by the previous scene, but starts no
// zoom. Bk_pos is what the entry leaves behind; the next test covers the entries that do zoom.
TEST_F(HandOverview, FirstEntryLeavesTheHandWhereTheSceneHasIt) {
  Hand_working::left_fingr = true;  // from the last finger scene
  player.frames(1);
  EXPECT_TRUE(Hand_working::Bk_pos);
  EXPECT_FALSE(Hand_working::left_fingr);
  // No running tween together with an exactly equal position shows that the picture was not
  // touched at all, rather than being moved and put back.
  EXPECT_EQ(engine.tweens().runningCount(), 0u);
  EXPECT_EQ(handPosition(), kWholeHandPosition);
}

// Choosing a finger stores a zoomed pose in statics, which outlive the scene. The next entry puts
// the new picture at that pose and takes half a second to bring it back to the whole hand.
TEST_F(HandOverview, LaterEntriesStartAtTheStoredZoomAndZoomOut) {
  player.frames(1);
  player.tap("left_finger");
  player.seconds(0.5f);
  ASSERT_EQ(engine.currentScene(), kFingerScene);
  engine.startScene(kHandOverview);  // back from the finger
  player.frames(1);
  // The index finger's stored y is -44.07, though its zoom-in ended at -44.7.
  EXPECT_NEAR(handPosition().x, -1.4f, 1e-4f);
  EXPECT_NEAR(handPosition().y, -44.07f, 1e-4f);
  EXPECT_NEAR(picture->transform().localScale().x, 5, 1e-4f);
  EXPECT_NEAR(picture->transform().eulerAngles().z, 4.25f, 1e-3f);
  EXPECT_FALSE(Hand_working::left_fingr);
  player.seconds(0.5f);
  EXPECT_NEAR(handPosition().x, kWholeHandPosition.x, 1e-4f);
  EXPECT_NEAR(handPosition().y, kWholeHandPosition.y, 1e-4f);
  EXPECT_NEAR(picture->transform().localScale().y, kWholeHandScale, 1e-4f);
  EXPECT_NEAR(picture->transform().eulerAngles().z, 0, 1e-3f);
  EXPECT_TRUE(backing->activeSelf()) << "a finger was chosen: counter is above 0";
  EXPECT_TRUE(camera->activeSelf());
}

// The visit and current members point at Hand_working's static flags, so a row can name the pair
// its finger must set. The zoom member is where the tween ends, while stored is the value kept for
// the next entry; they are separate because they need not agree.
struct FingerRow {
  const char* name;
  int number;
  bool* visit;
  bool* current;
  eng::Vec2 zoom;
  float rotation;
  eng::Vec2 stored;
};

class FingerTap : public HandOverview, public ::testing::WithParamInterface<FingerRow> {};

TEST_P(FingerTap, RecordsTheFingerZoomsOntoItAndOpensTheFingerScene) {
  const FingerRow& row = GetParam();
  player.frames(1);
  eng::Vec3 zoomedTo{}, zoomedScale{};
  float zoomedRotation = 0;
  // The pose has to be sampled while the finger scene is requested but the hand scene is still
  // there, since the picture is not available to the test after the change. The variables start at
  // zero and no row zooms to zero, so an observer that did not fire would fail the checks below.
  engine.setPhaseObserver(
      [&](eng::FramePhase phase) {  // the hand's last pose before the scene change
        if (phase == eng::FramePhase::Render && engine.requestedScene() == kFingerScene) {
          zoomedTo = picture->transform().position();
          zoomedScale = picture->transform().localScale();
          zoomedRotation = picture->transform().eulerAngles().z;
        }
      });
  player.tap(row.name);  // down, then up a frame later
  EXPECT_EQ(SoundBank::plays(9), 1);
  EXPECT_EQ(Hand_working::myhand_tap, row.number);
  EXPECT_TRUE(*row.visit);
  EXPECT_TRUE(*row.current);
  EXPECT_TRUE(white->activeSelf());
  EXPECT_EQ(Hand_working::lil_Scale, (eng::Vec2{5, 5}));
  EXPECT_EQ(Hand_working::lil_move, row.stored);
  EXPECT_EQ(Hand_working::lil_rotation, (eng::Vec3{0, 0, row.rotation}));
  EXPECT_EQ(Hand_working::counter, 0);
  // The tap has already used one frame since the touch, so this wait ends 0.45 s after it: 1 + 26
  // = 27 frames. The counter has gone up by then, but the scene changes only at 0.5 s, three
  // frames later.
  player.seconds(0.45f - kFrame);
  EXPECT_EQ(Hand_working::counter, 1);
  EXPECT_EQ(engine.currentScene(), kHandOverview);
  player.seconds(0.05f);
  EXPECT_EQ(engine.currentScene(), kFingerScene);
  EXPECT_NEAR(zoomedTo.x, row.zoom.x, 1e-4f);
  EXPECT_NEAR(zoomedTo.y, row.zoom.y, 1e-4f);
  EXPECT_NEAR(zoomedScale.x, 5, 1e-4f);
  EXPECT_NEAR(zoomedRotation, row.rotation, 1e-3f);
  EXPECT_EQ(engine.sceneLoads(), 2) << "straight to the finger scene";
}

// Only the left_finger row has different zoom and stored values: -44.7 against -44.07 in y. Keep
// them apart when editing, as the re-entry test relies on the stored one.
INSTANTIATE_TEST_SUITE_P(Fingers, FingerTap,
                         ::testing::Values(FingerRow{"lil_finger",
                                                     1,
                                                     &Hand_working::Hand1,
                                                     &Hand_working::lil_fingr,
                                                     {6.2f, -38.01f},
                                                     -17.06f,
                                                     {6.2f, -38.01f}},
                                           FingerRow{"ring_finger",
                                                     2,
                                                     &Hand_working::Hand2,
                                                     &Hand_working::ring_fingr,
                                                     {6, -44},
                                                     -5.8f,
                                                     {6, -44}},
                                           FingerRow{"middle_finger",
                                                     3,
                                                     &Hand_working::Hand3,
                                                     &Hand_working::middle_fingr,
                                                     {-1.4f, -47},
                                                     -5.8f,
                                                     {-1.4f, -47}},
                                           FingerRow{"left_finger",
                                                     4,
                                                     &Hand_working::Hand4,
                                                     &Hand_working::left_fingr,
                                                     {-1.4f, -44.7f},
                                                     4.25f,
                                                     {-1.4f, -44.07f}},
                                           FingerRow{"thumb",
                                                     5,
                                                     &Hand_working::Hand5,
                                                     &Hand_working::thumb_fingr,
                                                     {-4.5f, -30.2f},
                                                     20.85f,
                                                     {-4.5f, -30.2f}}));

// A first tap does not lock out a second. Both fingers keep their flags, while the single-value
// statics, myhand_tap and lil_move, hold what the later tap wrote.
TEST_F(HandOverview, SecondTapBeforeTheSceneChangeSetsBothFingers) {
  player.frames(1);
  player.tap("lil_finger");
  player.tap("ring_finger");
  EXPECT_TRUE(Hand_working::lil_fingr);
  EXPECT_TRUE(Hand_working::ring_fingr);
  EXPECT_TRUE(Hand_working::Hand1);
  EXPECT_TRUE(Hand_working::Hand2);
  EXPECT_EQ(Hand_working::myhand_tap, 2);
  EXPECT_EQ(Hand_working::lil_move, (eng::Vec2{6, -44}));
  player.seconds(0.45f - kFrame);  // 0.45 s after the second tap
  EXPECT_EQ(Hand_working::counter, 2);
  EXPECT_EQ(engine.currentScene(), kHandOverview);
  // Counted from the first touch, 3 frames went into the two taps and 26 into the wait above,
  // which makes 29. This wait adds one more, and 30 frames are the 0.5 s of the first zoom; the
  // second would need two more frames.
  player.seconds(0.05f - 2 * kFrame);  // 0.5 s after the first
  EXPECT_EQ(engine.currentScene(), kFingerScene) << "the first zoom's end changes the scene";
}

TEST_F(HandOverview, AnyColliderPlaysTheTapSoundButOnlyFingersAndBackAct) {
  player.frames(1);
  player.tap("palm");
  EXPECT_EQ(SoundBank::plays(9), 1);
  EXPECT_EQ(Hand_working::myhand_tap, 0);
  EXPECT_FALSE(white->activeSelf());
  // All colliders sit at y = 6, so this point hits none. It is sent as a raw screen position
  // because a tap by name needs an object, and the sound count staying at 1 shows that a miss is
  // silent.
  player.input().tap(player.worldToScreen({0, -8, 0}));  // nothing there
  EXPECT_EQ(SoundBank::plays(9), 1);
}

TEST_F(HandOverview, TapWhilePausedIsIgnored) {
  player.frames(1);
  UiControl::Gameplay_Pause = true;
  player.tap("thumb");
  // One second is twice the length of the zoom, so a tap that had been accepted would have changed
  // the scene by now.
  player.seconds(1);
  EXPECT_EQ(SoundBank::plays(9), 0);
  EXPECT_EQ(Hand_working::myhand_tap, 0);
  EXPECT_EQ(engine.currentScene(), kHandOverview);
}

TEST_F(HandOverview, BackFlashesWhiteAndShowsTheWholeHand) {
  // The picture starts hidden and the bar shown, the reverse of what the back control must leave,
  // so the checks below cannot pass on the initial state.
  picture->setActive(false);
  bar->setActive(true);
  player.frames(1);
  player.tap("back");
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_FALSE(backButton->activeSelf());
  EXPECT_FALSE(finger->activeSelf());
  EXPECT_TRUE(picture->activeSelf());
  EXPECT_TRUE(white->activeSelf());
  player.seconds(1 - kFrame);
  EXPECT_FALSE(white->activeSelf());
  EXPECT_FALSE(bar->activeSelf());
}

// One button starts on and the other off, so writing either value to both of them would be
// noticed. With the counter at 0 the component leaves both alone.
TEST_F(HandOverview, ButtonsAreLeftAsTheSceneSetThemWhileNoFingerWasChosen) {
  backing->setActive(true);
  player.frames(5);
  EXPECT_TRUE(backing->activeSelf());
  EXPECT_FALSE(camera->activeSelf());
}

}  // namespace
