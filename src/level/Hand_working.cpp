/*
 * Turns a tap on the whole hand into a chosen finger and a scene change, and plays the zoom
 * backwards on return. The frame handler finds the collider under the pointer and passes its name
 * to tapFinger or tapBack. tapFinger looks the name up in kFingers, sets the statics, zooms the
 * hand and loads the finger scene when the zoom ends. Those statics outlive the scene, so the next
 * onStart can hand over to set_pos, which restores the saved zoom and lets reset_pos undo it.
 */
#include "level/Hand_working.h"

#include <string>
#include <string_view>

#include "level/level_messages.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_refs.h"
#include "shell/sounds.h"

int Hand_working::myhand_tap = 0;
bool Hand_working::Hand1 = false;
bool Hand_working::Hand2 = false;
bool Hand_working::Hand3 = false;
bool Hand_working::Hand4 = false;
bool Hand_working::Hand5 = false;
bool Hand_working::lil_fingr = false;
bool Hand_working::ring_fingr = false;
bool Hand_working::middle_fingr = false;
bool Hand_working::left_fingr = false;
bool Hand_working::thumb_fingr = false;
eng::Vec2 Hand_working::lil_Scale{};
eng::Vec2 Hand_working::lil_move{};
eng::Vec3 Hand_working::lil_rotation{};
bool Hand_working::Bk_pos = false;
int Hand_working::counter = 0;

namespace {

// Clears every static of the class, including the current-finger flags and saved zoom that the
// new-hand reset below leaves alone.
const eng::StaticReset resetStatics([] {
  Hand_working::myhand_tap = 0;
  Hand_working::Hand1 = Hand_working::Hand2 = Hand_working::Hand3 = false;
  Hand_working::Hand4 = Hand_working::Hand5 = false;
  Hand_working::lil_fingr = Hand_working::ring_fingr = Hand_working::middle_fingr = false;
  Hand_working::left_fingr = Hand_working::thumb_fingr = false;
  Hand_working::lil_Scale = {};
  Hand_working::lil_move = {};
  Hand_working::lil_rotation = {};
  Hand_working::Bk_pos = false;
  Hand_working::counter = 0;
});

// A new hand forgets the visits; the current-finger flags and the saved zoom stay.
const game_state::NewHandReset newHand([] {
  Hand_working::myhand_tap = 0;
  Hand_working::Hand1 = Hand_working::Hand2 = Hand_working::Hand3 = false;
  Hand_working::Hand4 = Hand_working::Hand5 = false;
  // With this false the next onStart skips set_pos, so the saved zoom that is kept has no effect
  // on the new hand's first entry.
  Hand_working::Bk_pos = false;
  Hand_working::counter = 0;
});

constexpr int kFingerScene = scene_numbers::kFingerScene;
constexpr float kZoomSeconds = 0.5f;
constexpr float kZoomScale = 5;
constexpr float kCounterDelay = 0.45f;
constexpr float kFlashSeconds = 1;
// The whole-hand pose the scene builds the hand in (scenes/hand_layout.h, a layer above this
// one): zooming out from a finger comes back to the same hand the first entry showed.
const eng::Vec3 kWholeHandScale{0.86f, 0.86f, 0};
const eng::Vec3 kWholeHandPosition{0.37f, -5.73f, 0};

// Ties a collider name to its finger number, its two static flags and its zoom pose. zoom is where
// the hand moves on a tap; stored is the position saved for the way back.
struct FingerRow {
  std::string_view name;
  int number;
  bool* visit;
  bool* current;
  eng::Vec2 zoom;
  float rotation;
  // The index finger's zoom-out starts from y -44.07 though its zoom-in ends at -44.7.
  eng::Vec2 stored;
};
const FingerRow kFingers[] = {
    {"lil_finger",
     1,
     &Hand_working::Hand1,
     &Hand_working::lil_fingr,
     {6.2f, -38.01f},
     -17.06f,
     {6.2f, -38.01f}},
    {"ring_finger", 2, &Hand_working::Hand2, &Hand_working::ring_fingr, {6, -44}, -5.8f, {6, -44}},
    {"middle_finger",
     3,
     &Hand_working::Hand3,
     &Hand_working::middle_fingr,
     {-1.4f, -47},
     -5.8f,
     {-1.4f, -47}},
    {"left_finger",
     4,
     &Hand_working::Hand4,
     &Hand_working::left_fingr,
     {-1.4f, -44.7f},
     4.25f,
     {-1.4f, -44.07f}},
    {"thumb",
     5,
     &Hand_working::Hand5,
     &Hand_working::thumb_fingr,
     {-4.5f, -30.2f},
     20.85f,
     {-4.5f, -30.2f}},
};

// Finger `finger`'s row of the table above, or null.
const FingerRow* rowOf(int finger) {
  for (const FingerRow& row : kFingers) {
    if (row.number == finger) return &row;
  }
  return nullptr;
}

// Both lookups share this one bool, and clearing it before each return discards whatever an
// earlier caller wrote through the reference.
bool& scratchFlag() {
  static bool scratch = false;
  scratch = false;
  return scratch;
}

}  // namespace

// Returns the static itself, not a copy: visitFlag(3) finds the middle_finger row and yields
// Hand3, so assigning to the result marks that finger. visitFlag(6) matches no row and yields the
// scratch flag.
bool& Hand_working::visitFlag(int finger) {
  const FingerRow* row = rowOf(finger);
  return row != nullptr ? *row->visit : scratchFlag();
}

bool& Hand_working::currentFlag(int finger) {
  const FingerRow* row = rowOf(finger);
  return row != nullptr ? *row->current : scratchFlag();
}

// callLater refers to these operations by name, so the strings must stay the same as those used in
// tapFinger and tapBack.
Hand_working::Hand_working() {
  bindOperation("set_pos", [this] { set_pos(); });
  bindOperation("reset_pos", [this] { reset_pos(); });
  bindOperation("wait_for_WhiteImg_off", [this] { wait_for_WhiteImg_off(); });
  bindOperation("wait_for_WhtImg_off", [this] { wait_for_WhtImg_off(); });
  bindOperation("wait_for_counter", [this] { wait_for_counter(); });
}

void Hand_working::onStart() {
  scene_refs::reportMissing(*this, {{White_Image, "White_Image"},
                                    {Hand, "Hand"},
                                    {Finger, "Finger"},
                                    {Bar, "Bar"},
                                    {Back_btn, "Back_btn"},
                                    {backing_btn, "backing_btn"},
                                    {camera_btn, "camera_btn"}});
  // A start while paused leaves the current-finger flags and Bk_pos as they were, so it does not
  // count as the first entry.
  if (game_state::Gameplay_Pause) return;
  lil_fingr = ring_fingr = middle_fingr = left_fingr = thumb_fingr = false;
  if (Bk_pos) {
    set_pos();
  } else {
    Bk_pos = true;  // first entry: the hand stays as the scene placed it
  }
}

// After the index finger, for example, the hand is put at scale 5, position (-1.4, -44.07) and
// 4.25 degrees, then takes half a second to reach scale 0.86, position (0.37, -5.73) and no
// rotation.
void Hand_working::set_pos() {
  if (game_state::Gameplay_Pause || Hand == nullptr) return;
  eng::TweenSystem& tweens = engine().tweens();
  eng::Transform& hand = Hand->transform();
  // Zero-length tweens land first, so the zoom-out below starts from the stored zoom.
  tweens.scale(hand, {lil_Scale.x, lil_Scale.y, 0}, 0);
  tweens.move(hand, {lil_move.x, lil_move.y, 0}, 0);
  tweens.rotate(hand, lil_rotation, 0);
  reset_pos();
}

void Hand_working::reset_pos() {
  if (game_state::Gameplay_Pause || Hand == nullptr) return;
  eng::TweenSystem& tweens = engine().tweens();
  eng::Transform& hand = Hand->transform();
  tweens.scale(hand, kWholeHandScale, kZoomSeconds);
  tweens.move(hand, kWholeHandPosition, kZoomSeconds);
  tweens.rotate(hand, {0, 0, 0}, kZoomSeconds);
}

// Ends the flash of a finger tap and brings up Bar. wait_for_WhtImg_off ends the flash of a back
// tap and must leave Bar hidden, as tapBack has just hidden it.
void Hand_working::wait_for_WhiteImg_off() {
  scene_refs::show(White_Image, false);
  scene_refs::show(Bar, true);
}

void Hand_working::wait_for_WhtImg_off() {
  scene_refs::show(White_Image, false);
}

void Hand_working::wait_for_counter() {
  ++counter;
}

void Hand_working::onFrame() {
  if (game_state::Gameplay_Pause) return;
  // counter is static, so after one finger tap the buttons also appear when the overview is
  // entered again, until a reset.
  if (counter > 0) {
    scene_refs::show(backing_btn, true);
    scene_refs::show(camera_btn, true);
  }
  show_scale = lil_Scale;
  show_move = lil_move;
  show_rotate = lil_rotation;
  shoW_Bk_pos = Bk_pos;

  if (!engine().input().pointerDown()) return;
  const eng::Camera* camera = engine().mainCamera();
  if (camera == nullptr) return;
  const eng::Vec2 pointer = engine().input().pointerPosition();
  // The pointer is in screen coordinates, while the overlap test needs a world position.
  const eng::Vec3 world = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
  const eng::Collider2D* hit = engine().physics().overlapPoint(world.xy());
  if (hit == nullptr) return;
  // Plays for any collider hit, even one whose name matches no finger and which tapFinger then
  // ignores.
  playSound(Sound::Tap);
  const std::string& name = hit->gameObject().name();
  if (name == "back") {
    tapBack();
  } else {
    tapFinger(name);
  }
}

void Hand_working::tapFinger(const std::string& name) {
  for (const FingerRow& row : kFingers) {
    if (row.name != name) continue;
    myhand_tap = row.number;
    *row.visit = true;
    *row.current = true;
    scene_refs::show(White_Image, true);
    // At 0.45 s this falls just before the 0.5 s zoom ends and loads the next scene, so the tap is
    // counted in time.
    callLater("wait_for_counter", kCounterDelay);
    callLater("wait_for_WhiteImg_off", kFlashSeconds);
    if (Hand != nullptr) {
      eng::TweenSystem& tweens = engine().tweens();
      eng::Transform& hand = Hand->transform();
      tweens.scale(hand, {kZoomScale, kZoomScale, 0}, kZoomSeconds);
      tweens.move(hand, {row.zoom.x, row.zoom.y, 0}, kZoomSeconds);
      // The callback captures the engine rather than this, so it needs nothing from the component
      // when the tween completes.
      eng::Engine* engine = &this->engine();
      // Scale, move and rotation all last kZoomSeconds, so hanging the load on one of them is
      // enough to let the whole zoom play.
      tweens.rotate(hand, {0, 0, row.rotation}, kZoomSeconds).onComplete([engine] {
        engine->loadScene(kFingerScene);
      });
    } else {
      eng::Log::error(msg::NoHandToZoom, gameObject().name());
      engine().loadScene(kFingerScene);
    }
    // Saved even when Hand is missing; set_pos reads these on the next entry.
    lil_Scale = {kZoomScale, kZoomScale};
    lil_move = row.stored;
    lil_rotation = {0, 0, row.rotation};
    return;
  }
}

// Swaps Finger for Hand behind the white image within the current scene; it loads nothing and
// leaves the statics alone.
void Hand_working::tapBack() {
  scene_refs::show(Bar, false);
  scene_refs::show(White_Image, true);
  scene_refs::show(Back_btn, false);
  callLater("wait_for_WhtImg_off", kFlashSeconds);
  scene_refs::show(Hand, true);
  scene_refs::show(Finger, false);
}
