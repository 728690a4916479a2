/*
 * Turns a three-item carousel by one step per arrow press. onStart records where the items stand
 * and draws the opening state; onPointerDown then changes the shared Count and hands the new
 * position to arrange, which looks up layoutAt, slides and scales the items and calls showFront
 * for opacity, touch and particles. The pressed arrow works from its own fields, so both arrows
 * need the same items and start positions. The usable arrow changes at positions 0 and 3, not in
 * between.
 */
#include "shell/Swipe_Script.h"

#include "shell/UiControl.h"
#include "shell/shell_messages.h"
#include "shell/sounds.h"

int Swipe_Script::Count = 0;

namespace {

const eng::StaticReset resetStatics([] { Swipe_Script::Count = 0; });

void setOpacity(eng::GameObject* object, float alpha) {
  if (object == nullptr) return;
  if (auto* sprite = object->getComponent<eng::SpriteRenderer>()) sprite->color.a = alpha;
}

void setTouchable(eng::GameObject* object, bool on) {
  if (object == nullptr) return;
  if (auto* collider = object->getComponent<eng::Collider2D>()) collider->setEnabled(on);
}

void setParticles(eng::ParticleSystem* particles, bool on) {
  if (particles == nullptr) return;
  if (on) {
    particles->play();
  } else {
    particles->stop();
  }
}

}  // namespace

// Slots and front are numbered from 1, and the front item is the one in slot 2. From position 0 to
// 1, Obj1 goes from slot 1 to 2, Obj2 from 2 to 3 and Obj3 from 3 to 1.
Swipe_Script::Layout Swipe_Script::layoutAt(int count) {
  switch (count) {
    case 1:
      return {{2, 3, 1}, 1};
    case 2:
      return {{3, 1, 2}, 3};
    default:  // 0 and 3 look the same; they differ in which arrow is usable
      return {{1, 2, 3}, 2};
  }
}

void Swipe_Script::onStart() {
  Count = 0;
  const auto where = [](eng::GameObject* item) {
    if (item == nullptr) return eng::Vec2{};
    const eng::Vec3 p = item->transform().position();
    return eng::Vec2{p.x, p.y};
  };
  Pos1 = where(Obj1);
  Pos2 = where(Obj2);
  Pos3 = where(Obj3);
  setOpacity(Right_btn, kBackOpacity);
  setTouchable(Right_btn, false);
  showFront(2);
}

// Front item opaque, touchable and sparkling; the two behind half transparent and untouchable.
void Swipe_Script::showFront(int front) {
  eng::GameObject* items[3] = {Obj1, Obj2, Obj3};
  eng::ParticleSystem* particles[3] = {parti_1, parti_2, parti_3};
  for (int i = 0; i < 3; ++i) {
    const bool isFront = i + 1 == front;
    setTouchable(items[i], isFront);
    setOpacity(items[i], isFront ? 1.0f : kBackOpacity);
  }
  for (int i = 0; i < 3; ++i) setParticles(particles[i], i + 1 == front);
}

void Swipe_Script::onPointerDown() {
  if (UiControl::Gameplay_Pause) return;
  playSound(Sound::Switch);

  eng::TweenSystem& tweens = engine().tweens();
  eng::Transform& arrow = transform();
  tweens.scale(arrow, {1, 1, 0}, kBounceSeconds).onComplete([&tweens, &arrow] {
    tweens.scale(arrow, {kArrowRestScale, kArrowRestScale, 0}, kBounceSeconds);
  });

  Count += Front_move ? 1 : -1;
  // The range is tested on the position after the step: forward may reach 1 to 3, back 2 to 0. A
  // forward press at 1 makes Count 2 and arranges position 2.
  const bool handled = Front_move ? (Count >= 1 && Count <= 3) : (Count >= 0 && Count <= 2);
  if (handled) arrange(Count);
}

void Swipe_Script::arrange(int count) {
  const Layout layout = layoutAt(count);
  eng::GameObject* items[3] = {Obj1, Obj2, Obj3};
  const eng::Vec2 slots[3] = {Pos1, Pos2, Pos3};
  eng::TweenSystem& tweens = engine().tweens();

  // A press within a move stops the running moves where they are; the new ones start there.
  for (eng::GameObject* item : items) {
    if (item != nullptr) tweens.pauseAll(*item);
  }
  for (int i = 0; i < 3; ++i) {
    if (items[i] == nullptr) continue;
    // Slot numbers start at 1 and the array at 0: at position 2 Obj1 has slot 3, so it moves to
    // slots[2], which is Pos3.
    const eng::Vec2 to = slots[layout.slot[i] - 1];
    tweens.move(items[i]->transform(), {to.x, to.y, 0}, kMoveSeconds);
  }
  for (int i = 0; i < 3; ++i) {
    if (items[i] == nullptr) continue;
    const float s = i + 1 == layout.front ? 1.0f : kBackScale;
    tweens.scale(items[i]->transform(), {s, s, 0}, kMoveSeconds);
  }
  eng::Log::info(msg::FrontItemShown, {layout.front}, gameObject().name());
  showFront(layout.front);

  if (Front_move && count == 3) {
    setOpacity(Right_btn, 1);
    setTouchable(Right_btn, true);
    setOpacity(left_Btn, kBackOpacity);
    setTouchable(left_Btn, false);
  } else if (!Front_move && count == 0) {
    setOpacity(Right_btn, kBackOpacity);
    setTouchable(Right_btn, false);
    setOpacity(left_Btn, 1);
    setTouchable(left_Btn, true);
  }
}
