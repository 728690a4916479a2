// What the hand shows of each finger is what the finger scene showed when the player left it,
// layer by layer (stage polish or palette colour, pattern, stickers, jewel), on the hand overview
// and on a later visit of the finger, for a table of designs made one after the other on the
// fingers of one hand (so the palette's numbers left over from one finger meet the next).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "canvas/TavrinMasking.h"
#include "level/Glitter_working.h"
#include "level/Hand_working.h"
#include "level/PaintBrushl_Working1.h"
#include "level/State_Control.h"
#include "scenes/finger_scene.h"
#include "scenes/hand_layout.h"
#include "support/finger_game.h"

namespace {

using finger_test::FingerGame;
using Layers = std::set<std::string>;

struct Design {
  const char* what;
  int variant;
  bool stages;            // clip, polish and stickers
  const char* colourTab;  // a palette colour picked and painted, or none
  const char* bottle;
  const char* layer;
  const char* brush;
  const char* pattern;  // "patternbutton_..." or none
  const char* jewel;
};

const Design kDesigns[] = {
    {"polish only", 0, true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"glitter only", 1, false, "GlitterTab", "bottle_glitter_3_aqua", "glitter_3_aqua",
     "Glitter_Brush", nullptr, nullptr},
    {"colour, pattern and jewel", 0, false, "PolishTab", "bottle_polish_5_blue", "polish_5_blue",
     "Brush", "patternbutton_2_polka", "jewelbutton_3_star_gem"},
    {"no pick", 1, false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// "polish 5", "glitter 3", "pattern 2", "jewel 3", "sticker dots": item names without the
// object's own prefix and family spelling.
std::string item(const std::string& family, const std::string& file) {
  return family + " " + file.substr(0, file.find('_'));
}

class DesignTruth : public FingerGame {
 protected:
  // The close-up nail as it shows: the topmost colour (a palette colour covers the stage's
  // polish), patterns, jewels and the stickers placed.
  Layers closeUp(int variant) {
    Layers shows;
    std::string colour;
    const auto* polish =
        player().object("MainColour" + std::to_string(variant))->findInChildren("NailPolish");
    if (polish->getComponent<TavrinMasking>()->completed)
      colour =
          item("polish",
               std::to_string(content::finger::kVariantPolish[static_cast<std::size_t>(variant)]));
    for (eng::GameObject* o : engine().objects()) {
      const std::string& n = o->name();
      if (!o->activeInHierarchy()) continue;
      for (const char* family : {"polish_", "glitter_"}) {
        if (n.rfind(family, 0) == 0 && o->getComponent<TavrinMasking>() != nullptr &&
            o->getComponent<TavrinMasking>()->completed)
          colour = item(std::string(family).substr(0, std::string(family).size() - 1),
                        n.substr(std::string(family).size()));
      }
      if (n.rfind("pattern_", 0) == 0) shows.insert(item("pattern", n.substr(8)));
      if (n.rfind("jewel_", 0) == 0) shows.insert(item("jewel", n.substr(6)));
    }
    for (const content::StickerLayout& s : content::kStickers) {
      const eng::GameObject* o = player().object(s.name);
      if (o->activeInHierarchy() && o->getComponent<eng::SpriteRenderer>()->color.a > 0.5f)
        shows.insert(std::string("sticker ") + s.name);
    }
    if (!colour.empty()) shows.insert(colour);
    return shows;
  }
  // The finger's nail on the hand overview: every shown picture of that finger.
  Layers onTheHand(const std::string& finger) {
    Layers shows;
    const std::string prefix = finger + "_";
    for (eng::GameObject* o : engine().objects()) {
      const std::string& n = o->name();
      if (!o->activeInHierarchy() || n.rfind(prefix, 0) != 0) continue;
      const std::string rest = n.substr(prefix.size());
      for (const char* family : {"polish", "glitter", "patterns", "jewels"}) {
        const std::string f = std::string(family) + "_";
        if (rest.rfind(f, 0) != 0) continue;
        std::string name = family;
        if (name == "patterns" || name == "jewels") name.pop_back();
        shows.insert(item(name, rest.substr(f.size())));
      }
      if (rest.rfind("sticker_", 0) == 0) shows.insert("sticker " + rest.substr(8));
    }
    return shows;
  }
  // The replay on a later visit: the colour, pattern and jewel layers of the earlier design.
  Layers replayed() {
    Layers shows;
    for (eng::GameObject* o : engine().objects()) {
      const std::string& n = o->name();
      if (!o->activeInHierarchy() || n.rfind("replay_", 0) != 0) continue;
      const std::string rest = n.substr(7);
      const std::size_t cut = rest.find('_');
      shows.insert(item(rest.substr(0, cut), rest.substr(cut + 1)));
    }
    return shows;
  }
  void make(const Design& d) {
    if (d.stages) {
      playTheStages();
    } else {
      player().seconds(2.2f);  // the pattern and jewel tabs wake
    }
    if (d.colourTab != nullptr) {
      player().tap(d.colourTab);
      player().tap(d.bottle);
      player().frames(1);
      const std::string layer = d.layer;
      paintNail(d.brush, [this, layer] {
        return player().object(layer)->getComponent<TavrinMasking>()->completed;
      });
      player().frames(15);
    }
    if (d.pattern != nullptr) {
      player().tap("PatternTab");
      player().tap(d.pattern);
      player().frames(1);
    }
    if (d.jewel != nullptr) {
      player().tap("JewelTab");
      player().tap(d.jewel);
      player().frames(1);
    }
  }
};

TEST_F(DesignTruth, TheHandAndALaterVisitShowEachFingerAsTheFingerSceneShowedIt) {
  Layers left[4];
  for (int i = 0; i < 4; ++i) {
    const Design& d = kDesigns[i];
    const int finger = i + 1;
    enterFingerScene(d.variant, finger);
    make(d);
    left[i] = closeUp(d.variant);
    if (d.stages) {
      EXPECT_TRUE(left[i].count("polish 1")) << d.what;
      EXPECT_TRUE(left[i].count("sticker dots")) << d.what;
    }
    // Back on the hand's overview (the hand selection leads there).
    engine().startScene(kHandOverview);
    player().frames(2);
    EXPECT_EQ(onTheHand(content::kFingers[static_cast<std::size_t>(i)].colliderName), left[i])
        << d.what;
  }
  // Every finger again on one overview, and on a later visit of each.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(onTheHand(content::kFingers[static_cast<std::size_t>(i)].colliderName), left[i])
        << kDesigns[i].what;
  for (int i = 0; i < 4; ++i) {
    const Design& d = kDesigns[i];
    enterFingerScene(d.variant == 0 ? 1 : 0, i + 1);
    player().frames(2);
    Layers expected;
    for (const std::string& layer : left[i])
      if (layer.rfind("sticker", 0) != 0) expected.insert(layer);  // the stickers are redone
    EXPECT_EQ(replayed(), expected) << d.what;
    engine().startScene(kHandOverview);
    player().frames(2);
  }
}

}  // namespace
