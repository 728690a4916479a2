/*
 * Runs the sticker step of a nail as a drag tool that counts contacts. Each trigger contact is
 * matched against kStickers by set and name, starts a fade and raises count; the frame handler
 * compares count with the target and, once it is reached, locks the brush and slides it out. Only
 * the end of that slide moves the shared stage in State_Control on to Glittered.
 */
#include "level/Glitter_working.h"

#include <string>
#include <string_view>

#include "level/State_Control.h"
#include "level/level_messages.h"
#include "shell/game_state.h"
#include "shell/scene_refs.h"
#include "shell/sounds.h"

Glitter_working* Glitter_working::instance = nullptr;

namespace {

const eng::StaticReset resetStatics([] { Glitter_working::instance = nullptr; });

constexpr eng::Vec2 kRest{-3.58f, 1.5f};
constexpr float kReturnSeconds = 0.5f;
constexpr float kStickerFadeSeconds = 2;
constexpr float kSlideOutX = 17;
constexpr float kSlideOutSeconds = 0.5f;

struct StickerRow {
  int set;
  std::string_view contact;
  // A pointer to member lets this constant table name fields that are then read from whichever
  // brush gets the contact.
  eng::GameObject* Glitter_working::*sticker;
};
constexpr StickerRow kStickers[] = {
    {1, "dots", &Glitter_working::Dots},
    {1, "star_fish", &Glitter_working::Star_fish},
    {1, "flower_design", &Glitter_working::flower},
    {2, "small_patrn", &Glitter_working::dots_ptrn},
    {3, "Cartoon", &Glitter_working::Cartoon},
    {3, "fishes", &Glitter_working::Fishes},
    {3, "fishes2", &Glitter_working::fishes2},
};

}  // namespace

void Glitter_working::onCreate() {
  instance = this;
}

void Glitter_working::onDestroy() {
  if (instance == this) instance = nullptr;
}

void Glitter_working::onStart() {
  count = 0;
  one_time = false;
  target_lock = false;
  Initial = kRest;
  scene_refs::enableCollider(Dots, true);
  scene_refs::enableCollider(Star_fish, true);
  scene_refs::enableCollider(flower, true);
  // Set 2 has one row in kStickers while Objects3 asks for three stickers; the mismatch is logged
  // and the scene carries on.
  if (Objects == 2 && Objects3) {
    eng::Log::error(msg::StickerSetTwoTooSmall, gameObject().name());
  } else if (Objects < 1 || Objects > 3) {
    eng::Log::error(msg::StickerSetMissing, {Objects}, gameObject().name());
  }
  scene_refs::reportMissing(*this, {{Dots, "Dots"},
                                    {Star_fish, "Star_fish"},
                                    {flower, "flower"},
                                    {dots_ptrn, "dots_ptrn"},
                                    {Cartoon, "Cartoon"},
                                    {Fishes, "Fishes"},
                                    {fishes2, "fishes2"},
                                    {Completion_particles, "Completion_particles"}});
}

void Glitter_working::onFrame() {
  if (game_state::Gameplay_Pause) return;
  if (!target_lock) follow();
  const int target = Objects3 ? 3 : 1;
  // With Objects3 true, the third sticker takes count to 3 and the next unpaused frame enters
  // here. count stays at 3 afterwards, so one_time is what keeps the completion from starting
  // every frame.
  if (count == target && !one_time) {
    dragging = false;
    // Stops follow, grab and release, which would otherwise compete with the slide-out for the
    // brush's position.
    target_lock = true;
    playSound(Sound::Completion);
    scene_refs::playEffect(Completion_particles);
    // The callback captures nothing and writes only a static, so it does not depend on this brush.
    engine().tweens().moveX(transform(), kSlideOutX, kSlideOutSeconds).onComplete([] {
      State_Control::States = State_Control::Glittered;
    });
    one_time = true;
  }
}

void Glitter_working::onPointerDown() {
  if (!game_state::Gameplay_Pause && !target_lock) grab(Sound::Grab);
}

void Glitter_working::onPointerUp() {
  if (!game_state::Gameplay_Pause && !target_lock) release(kReturnSeconds);
}

void Glitter_working::onTriggerEnter(eng::GameObject& other) {
  if (game_state::Gameplay_Pause || target_lock) return;
  for (const StickerRow& row : kStickers) {
    if (row.set != Objects || other.name() != row.contact) continue;
    // The contact itself is the sticker when the scene left the field unassigned.
    eng::GameObject* sticker = this->*(row.sticker) != nullptr ? this->*(row.sticker) : &other;
    // With its collider off, a sticker that is itself the contact cannot be counted again on a
    // second pass.
    scene_refs::enableCollider(sticker, false);
    engine().tweens().fade(*sticker, 1, kStickerFadeSeconds).ease(eng::Ease::Linear);
    // Counted at once, so the stage can complete while the last sticker is still in its two-second
    // fade.
    ++count;
  }
}
