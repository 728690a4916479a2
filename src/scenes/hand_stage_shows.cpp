/*
 * Lays hidden pictures of the stage's polish and the stickers on one finger's nail and collects
 * them in the caller's FingerShows. Polish sits at the nail's centre, while each sticker's
 * close-up position is first shrunk and turned to match the finger.
 */
#include "scenes/hand_stage_shows.h"

#include <cmath>
#include <string>

#include "scenes/design_catalogue.h"
#include "scenes/scene_kit.h"

namespace content {

namespace {

eng::GameObject& onTheNail(SceneKit& kit, eng::GameObject& hand, const FingerLayout& finger,
                           const std::string& name, const std::string& art, eng::Vec2 at,
                           float scale, int order) {
  eng::SpriteRenderer& s = kit.sprite(name, art, {at.x, at.y, 0}, order, &hand);
  s.transform().setLocalEulerAngles({0, 0, finger.axisDegrees});
  s.transform().setLocalScale({scale, scale, 1});
  s.gameObject().setActive(false);
  return s.gameObject();
}

}  // namespace

void addStageShows(SceneKit& kit, eng::GameObject& hand, const FingerLayout& finger,
                   int polishOrder, int stickerOrder, HandDesignTruth::FingerShows& shows) {
  const std::string prefix = std::string(finger.colliderName) + "_";
  for (std::size_t k = 0; k < kPolishColours.size(); ++k) {
    const std::string file = itemFile(static_cast<int>(k), kPolishColours[k]);
    // The "_stage" ending keeps these names apart from the palette's polish pictures, which use
    // the same art on the same hand.
    shows.stagePolish.push_back(&onTheNail(kit, hand, finger, prefix + "polish_" + file + "_stage",
                                           "nails_hand/polish/" + file, finger.nailCentre,
                                           finger.nailWidth / kDesignNailWidth, polishOrder));
  }
  // The close-up nail's units shrunk to this finger's nail and turned with the finger.
  const float scale = finger.nailWidth / kCloseUpNailWidth;
  const float turn = finger.axisDegrees * 3.14159265f / 180.0f;
  const float c = std::cos(turn), s = std::sin(turn);
  for (const StickerLayout& l : kStickers) {
    const float x = l.x * scale, y = l.y * scale;
    // Turns the offset counter-clockwise about the nail's centre. On the middle finger, at 5.80
    // degrees, an offset of (0, 1) becomes about (-0.101, 0.995).
    const eng::Vec2 at{finger.nailCentre.x + x * c - y * s, finger.nailCentre.y + x * s + y * c};
    // Sets are numbered from 1, so set 1 goes to slot 0.
    shows.stickers[static_cast<std::size_t>(l.set - 1)].push_back(
        &onTheNail(kit, hand, finger, prefix + "sticker_" + l.name,
                   std::string("stickers/") + l.name, at, scale, stickerOrder));
  }
}

}  // namespace content
