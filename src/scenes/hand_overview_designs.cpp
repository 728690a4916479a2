// The design pictures of the hand overview (see hand_overview_designs.h).

#include "scenes/hand_overview_designs.h"

#include <array>
#include <string>
#include <vector>

#include "design/Nail_Match.h"
#include "design/hand_design_truth.h"
#include "scenes/assets.h"
#include "scenes/design_catalogue.h"
#include "scenes/hand_layout.h"
#include "scenes/hand_stage_shows.h"
#include "scenes/scene_kit.h"

namespace content {

namespace {

// Above the hand, as on the finger scene's nail: the stage's polish, the palette's colour or
// glitter, pattern, stickers, jewel.
constexpr int kStagePolishOrder = 1;
// Polish and glitter share this order; patterns, stickers and jewels need higher ones to stay
// visible over them.
constexpr int kColourOrder = 2;
constexpr int kPatternOrder = 3;
constexpr int kStickerOrder = 4;
constexpr int kJewelOrder = 5;

// Pointers to one finger's four lists inside the record, so filling them fills the record itself.
// They are valid only while that Nail_Match exists.
struct FingerLists {
  std::vector<eng::GameObject*>* colours;
  std::vector<eng::GameObject*>* glitters;
  std::vector<eng::GameObject*>* patterns;
  std::vector<eng::GameObject*>* jewels;
};

// Picks the numbered members by finger. The thumb, 5, is served by the default case, so a number
// outside 1 to 5 would also get the thumb's lists.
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
  // The art is drawn for a nail 0.74 wide: the middle finger keeps scale 1, while the little
  // finger's 0.60 gives about 0.81.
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
    // Added in catalogue order, so entry k is item k. Reordering the names changes which picture
    // an index shows.
    list.push_back(&s.gameObject());
  }
}

}  // namespace

// Fills the record's lists first, then builds the truth component that points at them, and last
// connects the sparkle.
Nail_Match& addDesignRecord(SceneKit& kit, eng::GameObject& hand) {
  Nail_Match& record = kit.engine().createObject("Nail_Match").addComponent<Nail_Match>();
  for (const FingerLayout& f : kFingers) {
    const FingerLists lists = listsOf(record, f.number);
    fillList(kit, hand, f, "polish", kPolishColours, kColourOrder, *lists.colours);
    fillList(kit, hand, f, "glitter", kGlitterColours, kColourOrder, *lists.glitters);
    fillList(kit, hand, f, "patterns", kPatterns, kPatternOrder, *lists.patterns);
    fillList(kit, hand, f, "jewels", kJewels, kJewelOrder, *lists.jewels);
  }
  // What the record leaves out: the stage's polish and the stickers (design/finger_work.h).
  HandDesignTruth& truth =
      kit.engine().createObject("HandDesignTruth").addComponent<HandDesignTruth>();
  for (const FingerLayout& f : kFingers) {
    // Finger numbers start at 1 and the array at 0, so the thumb, 5, uses slot 4.
    HandDesignTruth::FingerShows& shows = truth.fingers[static_cast<std::size_t>(f.number - 1)];
    addStageShows(kit, hand, f, kStagePolishOrder, kStickerOrder, shows);
    const FingerLists lists = listsOf(record, f.number);
    // These are the addresses of the record's own lists, not copies, so both components work on
    // the same colour and glitter pictures, and the record has to stay alive as long as they are
    // used.
    shows.colourLists = {lists.colours, lists.glitters};
  }

  eng::GameObject& sparkleObject = kit.engine().createObject("DesignSparkle");
  sparkleObject.transform().setPosition({0, 0.4f, 0});
  eng::ParticleSystem& sparkle = sparkleObject.addComponent<eng::ParticleSystem>();
  sparkle.sprite = Assets::get().sprite("particles/star");
  sparkle.color = {1, 0.85f, 0.35f, 1};
  // Keeps the effect from starting when its object is enabled, since no design has been shown yet
  // at that point.
  sparkle.playOnEnable = false;
  sparkle.burst = 40;
  sparkle.ratePerSecond = 20;
  sparkle.duration = 0.6f;
  sparkle.lifetime = 1.2f;
  sparkle.spreadRadius = 2.2f;
  sparkle.speedMin = 1.5f;
  sparkle.speedMax = 3.5f;
  sparkle.sortingOrder = 60;
  // Hands the effect to the record, which can then reach it without looking it up by name.
  record.Particles = &sparkle;
  return record;
}

}  // namespace content
