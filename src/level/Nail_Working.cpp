#include "level/Nail_Working.h"

#include <cmath>
#include <string_view>

#include "level/State_Control.h"
#include "shell/game_state.h"
#include "shell/scene_refs.h"
#include "shell/sounds.h"

Nail_Working* Nail_Working::instance = nullptr;

namespace {

const eng::StaticReset resetStatics([] { Nail_Working::instance = nullptr; });

constexpr eng::Vec2 kRest{-3.58f, 1.5f};
constexpr float kReturnSeconds = 0.5f;
constexpr float kFallY = -17;
constexpr float kFallSeconds = 0.5f;
constexpr float kSlideOutX = 15;
constexpr float kSlideOutSeconds = 0.5f;
// How far the clipper must move (world units) for a piece under it to count as touched.
constexpr float kTouchMove = 0.04f;

float distance(eng::Vec3 a, eng::Vec3 b) {
  const eng::Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

// One row per piece: the contact name, the piece that falls and the piece unlocked after it.
struct PieceRow {
  std::string_view contact;
  eng::GameObject* Nail_Working::*piece;
  eng::GameObject* Nail_Working::*next;  // null for the last piece
};
constexpr PieceRow kFourPieces[] = {
    {"cut1", &Nail_Working::Cut1, &Nail_Working::Cut2},
    {"cut2", &Nail_Working::Cut2, &Nail_Working::Cut3},
    {"cut3", &Nail_Working::Cut3, &Nail_Working::Cut4},
    {"cut4", &Nail_Working::Cut4, nullptr},
};
constexpr PieceRow kFivePieces[] = {
    {"cutted1", &Nail_Working::cutted1, &Nail_Working::cutted2},
    {"cutted2", &Nail_Working::cutted2, &Nail_Working::cutted3},
    {"cutted3", &Nail_Working::cutted3, &Nail_Working::cutted4},
    {"cutted4", &Nail_Working::cutted4, &Nail_Working::cutted5},
    {"cutted5", &Nail_Working::cutted5, nullptr},
};

}  // namespace

void Nail_Working::onCreate() {
  instance = this;
}

void Nail_Working::onDestroy() {
  if (instance == this) instance = nullptr;
}

void Nail_Working::onStart() {
  count = 0;
  one_time = false;
  Initial = kRest;
  clipped_ = {};
  waiting_ = {};
  frameStart_ = transform().position();
  scene_refs::reportMissing(*this, {{Completion_particles, "Completion_particles"}});
}

bool Nail_Working::gateOpen() const {
  return !game_state::Gameplay_Pause && State_Control::States == State_Control::Clipping;
}

void Nail_Working::onFrame() {
  if (!gateOpen()) return;
  frameStart_ = transform().position();
  follow();
  if (eng::GameObject* piece = waiting_.get();
      piece != nullptr && distance(transform().position(), waitingFrom_) >= kTouchMove) {
    waiting_ = {};
    contact(*piece);
  }
  const int target = cutted ? 5 : 4;
  // Started again every frame until the first slide-out completes and the stage moves on.
  if (count == target) {
    engine().tweens().moveX(transform(), kSlideOutX, kSlideOutSeconds).onComplete([this] {
      slideOutDone();
    });
  }
}

void Nail_Working::slideOutDone() {
  if (one_time) return;
  scene_refs::playEffect(Completion_particles);
  playSound(Sound::Completion);
  State_Control::States = State_Control::Clipped;
  one_time = true;
}

void Nail_Working::onPointerDown() {
  if (gateOpen()) grab(Sound::Grab);
}

void Nail_Working::onPointerUp() {
  if (gateOpen()) release(kReturnSeconds);
}

void Nail_Working::onTriggerEnter(eng::GameObject& other) {
  if (!gateOpen()) return;
  // Contacts come after the frame's handlers and tweens: a held clipper that did not move this
  // frame did not touch the piece, which unlocked under it; unless the blades rest on the piece
  // (the player holds the clipper on it), it waits for the clipper to move.
  const eng::Vec3 blades = transform().position();
  const eng::Collider2D* box = other.getComponent<eng::Collider2D>();
  const bool onTheBlades = box != nullptr && box->overlapsPoint({blades.x, blades.y});
  if (dragging && !onTheBlades && distance(blades, frameStart_) < kTouchMove * 0.5f) {
    waiting_ = &other;
    waitingFrom_ = blades;
    return;
  }
  contact(other);
}

void Nail_Working::onTriggerExit(eng::GameObject& other) {
  if (waiting_.get() == &other) waiting_ = {};
}

void Nail_Working::contact(eng::GameObject& other) {
  stopSound(Sound::Grab);
  auto rows = cutted ? std::begin(kFivePieces) : std::begin(kFourPieces);
  const auto end = cutted ? std::end(kFivePieces) : std::end(kFourPieces);
  for (std::size_t index = 0; rows != end; ++rows, ++index) {
    // A falling piece keeps its collider: it counts only on its first contact.
    if (other.name() != rows->contact || clipped_[index]) continue;
    clipped_[index] = true;
    // The contact itself is the piece when the scene left the field unassigned.
    eng::GameObject* piece = this->*(rows->piece) != nullptr ? this->*(rows->piece) : &other;
    clip(*piece, rows->next != nullptr ? this->*(rows->next) : nullptr);
  }
}

void Nail_Working::clip(eng::GameObject& piece, eng::GameObject* next) {
  playSound(Sound::Clip);
  engine().tweens().moveY(piece.transform(), kFallY, kFallSeconds).onComplete([next] {
    scene_refs::enableCollider(next, true);
  });
  ++count;  // at once, without waiting for the fall
}
