/*
 * Boots a headless engine for each test and plays the finger scene with scripted touches. Entry
 * writes the tapped finger's statics and the wanted variant before starting the scene, then checks
 * the reference card to see that the variant was taken. The stage helpers build on one another: a
 * tool is slid in, pressed, dragged and lifted, and the pauses between let the scene's animations
 * finish before the next touch.
 */
#include "support/finger_game.h"

#include <gtest/gtest.h>

#include "design/Random_reference.h"
#include "level/Hand_working.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "scenes/finger_scene.h"
#include "scenes/scene_builders.h"
#include "support/test_player.h"

namespace finger_test {

void FingerGame::SetUp() {
  engine_ = std::make_unique<eng::Engine>(
      std::make_unique<eng::NullBackend>(screenWidth, screenHeight), eng::makeHeadlessServices());
  player_ = std::make_unique<eng::ScriptedPlayer>(*engine_);
  test_support::failTestsOnMisses(*player_);
  content::registerGameScenes(*engine_);
}

void FingerGame::enterFingerScene(int variant, int finger) {
  Hand_working::myhand_tap = finger;
  Hand_working::visitFlag(finger) = true;
  Hand_working::currentFlag(finger) = true;
  Random_reference::chooseNextVariant(variant);
  engine_->startScene(kFingerScene);
  player_->frames(1);
  ASSERT_EQ(shownVariant(), variant);
}

int FingerGame::shownVariant() const {
  const eng::GameObject* card = player_->object("ReferenceCard");
  if (card == nullptr) return -1;
  const std::string& art = card->getComponent<eng::SpriteRenderer>()->sprite.name;
  // The variant is the last character of the picture's name, so a name ending in 2 gives 2. This
  // works for single-digit variants.
  return art.empty() ? -1 : art.back() - '0';
}

void FingerGame::waitForTheIntro() {
  player_->seconds(3.1f);
}

void FingerGame::slideIn(int icon) {
  const char* icons[] = {"Nail_icon", "Paint_brush_icon", "Glitter_icon"};
  player_->tap(icons[icon - 1]);
  player_->seconds(0.55f);
}

void FingerGame::clipEveryPiece() {
  // Variant 2 has five pieces, cutted1 to cutted5; the others have four, cut1 to cut4.
  const bool cut = shownVariant() == 2;
  player_->press("Nail_cutter");
  const int pieces = cut ? 5 : 4;
  for (int i = 1; i <= pieces; ++i) {
    player_->dragToObject((cut ? "cutted" : "cut") + std::to_string(i));
    player_->seconds(0.55f);  // the next piece unlocks when this one has fallen
  }
  player_->lift();
}

void FingerGame::sweepUntil(const std::function<bool()>& done) {
  // The condition is checked before each pass, so one that already holds moves nothing. Giving up
  // after six passes is silent; the caller must check the outcome.
  for (int pass = 0; pass < 6 && !done(); ++pass) sweepOnce(done);
}

void FingerGame::sweepOnce(const std::function<bool()>& stop) {
  using content::finger::kNailCentre;
  using content::finger::kPlateSize;
  const float halfW = kPlateSize.x / 2 - 0.1f, halfH = kPlateSize.y / 2 - 0.1f;
  const int rows = 10;
  for (int r = 0; r < rows; ++r) {
    // Rows climb from bottom to top: r = 0 gives -halfH and r = 9 gives +halfH. Even rows run left
    // to right and odd rows back, so the held brush zigzags.
    const float y = kNailCentre.y - halfH + 2 * halfH * static_cast<float>(r) / (rows - 1);
    const float x = r % 2 == 0 ? halfW : -halfW;
    player_->dragTo(eng::Vec3{kNailCentre.x - x, y, 0}, eng::ScriptedPlayer::kDragStep, stop);
    player_->dragTo(eng::Vec3{kNailCentre.x + x, y, 0}, eng::ScriptedPlayer::kDragStep, stop);
  }
}

void FingerGame::placeStickers() {
  player_->press("Glitter_brush");
  for (const char* sticker :
       {"dots", "star_fish", "flower_design", "small_patrn", "Cartoon", "fishes", "fishes2"}) {
    // Over every sticker, shown or not: only the reference's set counts.
    if (const eng::GameObject* o = player_->object(sticker))
      player_->dragTo(o->transform().position());
  }
  player_->lift();
}

void FingerGame::clipAndBringThePolish() {
  waitForTheIntro();
  slideIn(1);
  clipEveryPiece();
  player_->seconds(0.6f);
  ASSERT_EQ(State_Control::States, State_Control::Painting) << "the clipping stage did not end";
  slideIn(2);
}

void FingerGame::playTheStages() {
  clipAndBringThePolish();
  paintNail("Paint_brush", [] { return PaintBrushl_Working1::instance->target_lock; });
  player_->seconds(0.6f);
  slideIn(3);
  placeStickers();
  player_->seconds(0.6f);
}

}  // namespace finger_test
