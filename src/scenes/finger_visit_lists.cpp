// The design pictures of the finished-finger scene's hand: one hidden picture per item and
// finger, laid on that finger's nail, turned along the finger and scaled to its nail.

#include <string>

#include "scenes/assets.h"
#include "scenes/design_catalogue.h"
#include "scenes/finger_visit.h"
#include "scenes/scene_kit.h"

namespace content::visit {

namespace {

// On the hand: colour or glitter, then pattern, then jewel; sparkles above them all.
constexpr int kColourOrder = 1;
constexpr int kPatternOrder = 2;
constexpr int kJewelOrder = 3;
constexpr int kSparkleOrder = 60;

eng::GameObject& item(SceneKit& kit, eng::GameObject& hand, const FingerLayout& finger,
                      const std::string& name, const std::string& art, int order) {
  const float scale = finger.nailWidth / kDesignNailWidth;
  eng::SpriteRenderer& s =
      kit.sprite(name, art, {finger.nailCentre.x, finger.nailCentre.y, 0}, order, &hand);
  s.transform().setLocalEulerAngles({0, 0, finger.axisDegrees});
  s.transform().setLocalScale({scale, scale, 1});
  s.gameObject().setActive(false);
  return s.gameObject();
}

// A short sparkle over the nail, played when its colour entry is shown.
void sparkle(eng::Engine& e, eng::GameObject& entry) {
  eng::GameObject& o = e.createObject("FinishedSparkle", &entry);
  auto& p = o.addComponent<eng::ParticleSystem>();
  p.sprite = Assets::get().sprite("particles/sparkle");
  p.color = {1, 0.92f, 0.5f, 1};
  p.loop = true;
  p.burst = 12;
  p.ratePerSecond = 14;
  p.lifetime = 0.9f;
  p.speedMin = 0.3f;
  p.speedMax = 1.0f;
  p.gravity = 0;
  p.spreadRadius = 0.35f;
  p.sortingOrder = kSparkleOrder;
}

template <std::size_t N>
std::vector<eng::GameObject*> list(SceneKit& kit, eng::GameObject& hand, const FingerLayout& finger,
                                   const char* owner, const char* family,
                                   const std::array<const char*, N>& names, int order) {
  std::vector<eng::GameObject*> out;
  for (std::size_t k = 0; k < N; ++k) {
    const std::string file = itemFile(static_cast<int>(k), names[k]);
    out.push_back(&item(kit, hand, finger,
                        std::string(owner) + "_" + finger.colliderName + "_" + family + "_" + file,
                        std::string("nails_hand/") + family + "/" + file, order));
  }
  return out;
}

}  // namespace

DesignLists addDesignLists(eng::Engine& e, eng::GameObject& hand, const FingerLayout& finger,
                           const char* owner, bool sparkling) {
  SceneKit kit(e);
  DesignLists lists;
  lists.colours = list(kit, hand, finger, owner, "polish", kPolishColours, kColourOrder);
  lists.glitters = list(kit, hand, finger, owner, "glitter", kGlitterColours, kColourOrder);
  lists.patterns = list(kit, hand, finger, owner, "patterns", kPatterns, kPatternOrder);
  lists.jewels = list(kit, hand, finger, owner, "jewels", kJewels, kJewelOrder);
  if (sparkling) {
    for (eng::GameObject* entry : lists.colours) sparkle(e, *entry);
    for (eng::GameObject* entry : lists.glitters) sparkle(e, *entry);
  }
  return lists;
}

}  // namespace content::visit
