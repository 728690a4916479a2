#include "scenes/finger_fixture.h"

#include <algorithm>
#include <cmath>

#include "design/Random_reference.h"
#include "level/Hand_working.h"
#include "level/PaintBrushl_Working1.h"
#include "scenes/finger_scene.h"
#include "scenes/scene_builders.h"

namespace finger_test {

namespace {

// A seed whose first draw, after `previous`, is `variant` (the reference never repeats).
std::uint32_t seedFor(int variant, int previous) {
  for (std::uint32_t seed = 1;; ++seed) {
    eng::Random r(seed);
    int drawn = 0;
    do {
      drawn = r.range(0, Random_reference::kVariants);
    } while (drawn == previous);
    if (drawn == variant) return seed;
  }
}

}  // namespace

void FingerGame::SetUp() {
  engine_ = std::make_unique<eng::Engine>(
      std::make_unique<eng::NullBackend>(screenWidth, screenHeight), eng::makeHeadlessServices());
  input_ = std::make_unique<eng::InputScript>(*engine_);
  content::registerGameScenes(*engine_);
}

void FingerGame::enterFingerScene(int variant, int finger) {
  Hand_working::myhand_tap = finger;
  Hand_working::visitFlag(finger) = true;
  Hand_working::currentFlag(finger) = true;
  // The draw never repeats the variant before it: variant 0 needs an earlier visit.
  if (variant == Random_reference::Name) Random_reference::Name = (variant + 1) % 3;
  engine_->random().seed(seedFor(variant, Random_reference::Name));
  engine_->startScene(kFingerScene);
  frames(1);
  ASSERT_EQ(shownVariant(), variant);
}

int FingerGame::shownVariant() const {
  const eng::GameObject* card = object("ReferenceCard");
  if (card == nullptr) return -1;
  const std::string& art = card->getComponent<eng::SpriteRenderer>()->sprite.name;
  return art.empty() ? -1 : art.back() - '0';
}

void FingerGame::frames(int n) {
  input_->steps(n, kFrame);
}

void FingerGame::seconds(float s) {
  const double until = engine_->timeExact() + s - 1e-6;
  while (engine_->timeExact() < until) engine_->step(kFrame);
}

bool FingerGame::runUntilScene(int scene, int limit) {
  for (int i = 0; i < limit && engine_->currentScene() != scene; ++i) engine_->step(kFrame);
  return engine_->currentScene() == scene;
}

eng::GameObject* FingerGame::object(const std::string& name) const {
  eng::GameObject* found = nullptr;
  for (eng::GameObject* o : engine_->objects()) {
    if (o->name() == name) found = o;
  }
  if (found == nullptr) ADD_FAILURE() << "no object " << name;
  return found;
}

bool FingerGame::shown(const std::string& name) const {
  const eng::GameObject* o = object(name);
  return o != nullptr && o->activeInHierarchy();
}

eng::Vec2 FingerGame::screenOf(const std::string& name) const {
  eng::Vec2 at;
  const eng::GameObject* o = object(name);
  if (o == nullptr || !input_->screenPointOf(*o, at)) ADD_FAILURE() << name << " is not on screen";
  return at;
}

eng::Vec2 FingerGame::screenOf(eng::Vec3 world) const {
  return input_->worldToScreen(world);
}

void FingerGame::tap(const std::string& name) {
  input_->tap(screenOf(name));
}

void FingerGame::press(const std::string& name) {
  held_ = screenOf(name);
  input_->touchDown(0, held_);
  frames(1);
}

void FingerGame::dragTo(eng::Vec3 world, float step) {
  const eng::Vec2 to = screenOf(world);
  const eng::Vec3 from = engine_->mainCamera()->screenToWorldPoint({held_.x, held_.y, 0});
  const float dx = world.x - from.x, dy = world.y - from.y;
  const int n = std::max(1, static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) / step)));
  const eng::Vec2 start = held_;
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    held_ = start + (to - start) * t;
    input_->touchMove(0, held_);
    frames(1);
  }
}

void FingerGame::dragTo(const std::string& name, float step) {
  if (const eng::GameObject* o = object(name)) dragTo(o->transform().position(), step);
}

void FingerGame::lift() {
  input_->touchUp(0, held_);
  frames(1);
}

void FingerGame::waitForTheIntro() {
  seconds(3.1f);
}

void FingerGame::slideIn(int icon) {
  const char* icons[] = {"Nail_icon", "Paint_brush_icon", "Glitter_icon"};
  tap(icons[icon - 1]);
  seconds(0.55f);
}

void FingerGame::clipEveryPiece() {
  const bool cut = shownVariant() == 2;
  press("Nail_cutter");
  const int pieces = cut ? 5 : 4;
  for (int i = 1; i <= pieces; ++i) {
    dragTo((cut ? "cutted" : "cut") + std::to_string(i));
    seconds(0.55f);  // the next piece unlocks when this one has fallen
  }
  lift();
}

void FingerGame::sweepOnce() {
  using content::finger::kNailCentre;
  using content::finger::kPlateSize;
  const float halfW = kPlateSize.x / 2 - 0.1f, halfH = kPlateSize.y / 2 - 0.1f;
  const int rows = 10;
  for (int r = 0; r < rows; ++r) {
    const float y = kNailCentre.y - halfH + 2 * halfH * static_cast<float>(r) / (rows - 1);
    const float x = r % 2 == 0 ? halfW : -halfW;
    dragTo(eng::Vec3{kNailCentre.x - x, y, 0});
    dragTo(eng::Vec3{kNailCentre.x + x, y, 0});
  }
}

void FingerGame::placeStickers() {
  press("Glitter_brush");
  for (const char* sticker :
       {"dots", "star_fish", "flower_design", "small_patrn", "Cartoon", "fishes", "fishes2"})
    dragTo(sticker);
  lift();
}

void FingerGame::playTheStages() {
  waitForTheIntro();
  slideIn(1);
  clipEveryPiece();
  seconds(0.6f);
  slideIn(2);
  paintNail("Paint_brush", [] { return PaintBrushl_Working1::instance->target_lock; });
  seconds(0.6f);
  slideIn(3);
  placeStickers();
  seconds(0.6f);
}

}  // namespace finger_test
