// The palette of the finger scene as wired: a picked colour locks what it should until it is
// painted, its completion opens every bar again, and the tick, showcase, back and leave buttons
// lead where they should.

#include <gtest/gtest.h>

#include <string>

#include "canvas/TavrinMasking.h"
#include "design/NailsDes_OnOff.h"
#include "level/State_Control.h"
#include "scenes/assets.h"
#include "shell/LoadingScreen.h"
#include "support/finger_game.h"

namespace {

using finger_test::FingerGame;

// The layer's object name; its bottle and brush tip are named by putting "bottle_" or "tip_" in
// front of it.
constexpr const char* kBlue = "polish_5_blue";
// The order matters: the first test pairs these tabs by index with the first button of each bar.
constexpr const char* kTabs[] = {"PolishTab", "GlitterTab", "BrushTab", "PatternTab", "JewelTab"};

// Helpers shared by the palette tests. The usual order is pick, which opens a bar and chooses a
// bottle, then paintLayer, which works the brush until that layer's canvas reports itself
// completed; usable reads what is locked in between.
class FingerPalette : public FingerGame {
 protected:
  eng::UIButton* button(const std::string& name) {
    eng::GameObject* o = player().object(name);
    return o != nullptr ? o->getComponent<eng::UIButton>() : nullptr;
  }
  // True when a tap on the named button would click it.
  bool usable(const std::string& name) {
    // A missing object or one without a button counts as not usable, so an EXPECT_FALSE on this
    // also passes for a name that matches nothing. Keep the names in step with the scene.
    const eng::UIButton* b = button(name);
    return b != nullptr && b->enabled() && b->interactable && player().shown(name);
  }
  TavrinMasking* canvasOf(const std::string& layer) {
    eng::GameObject* o = player().object(layer);
    return o != nullptr ? o->getComponent<TavrinMasking>() : nullptr;
  }
  // The tab comes first because bottles answer only while a tab has opened their bar.
  void pick(const char* tab, const std::string& bottle) {
    player().tap(tab);
    player().tap(bottle);
    player().frames(1);
  }
  void paintLayer(const std::string& brush, const std::string& layer) {
    // The canvas is looked up again at each poll and used without a null check, so the layer must
    // exist before painting starts. The name is captured by reference, which holds only while
    // paintNail runs.
    paintNail(brush, [this, &layer] { return canvasOf(layer)->completed; });
    player().frames(15);  // the brush returns home
  }
};

TEST_F(FingerPalette, APickedColourLocksUntilPaintedAndItsCompletionOpensEveryBarAgain) {
  enterFingerScene(1);
  player().seconds(2.2f);  // the pattern and jewel tabs wake after 2.1 s
  for (const char* tab : kTabs) EXPECT_TRUE(usable(tab)) << tab;

  pick("PolishTab", std::string("bottle_") + kBlue);
  EXPECT_TRUE(player().shown(kBlue));
  EXPECT_TRUE(player().shown("Brush"));
  EXPECT_TRUE(player().shown("tip_polish_5_blue"));
  EXPECT_FALSE(usable("bottle_polish_0_red")) << "the bottles wait for a tab";
  EXPECT_FALSE(usable("PatternTab"));
  EXPECT_FALSE(usable("JewelTab"));
  EXPECT_FALSE(player().shown("PaletteBack"));
  // These three stay open while a colour is unpainted, so the player can still change the colour
  // or the tip.
  for (const char* tab : {"PolishTab", "GlitterTab", "BrushTab"}) EXPECT_TRUE(usable(tab)) << tab;
  // A tap on a greyed tab says why it is greyed, and opens nothing.
  EXPECT_FALSE(player().shown("LockedTabNotice"));
  // The tab is not usable here, yet the tap must still be answered, with a notice instead of a
  // bar.
  player().tap("JewelTab");
  EXPECT_TRUE(player().shown("LockedTabNotice"));
  EXPECT_EQ(player().object("LockedTabNoticeText")->getComponent<eng::UIText>()->text,
            "First paint the nail with a colour");
  EXPECT_FALSE(player().shown("JewelBar"));
  player().seconds(2.6f);
  EXPECT_FALSE(player().shown("LockedTabNotice")) << "the notice goes after a moment";

  paintLayer("Brush", kBlue);
  // Everything below depends on the finished colour, so the test stops here if the painting fell
  // short.
  ASSERT_TRUE(canvasOf(kBlue)->completed);
  EXPECT_FALSE(player().shown("Brush")) << "a painted colour puts the design brush away";
  for (const char* tab : kTabs) EXPECT_TRUE(usable(tab)) << tab;
  EXPECT_TRUE(player().shown("PaletteBack"));
  EXPECT_TRUE(player().shown("Tick"));
  EXPECT_TRUE(player().shown("Showcase"));
  EXPECT_EQ(player().object("TickCaptionText")->getComponent<eng::UIText>()->text, "Done");
  EXPECT_EQ(player().object("ShowcaseCaptionText")->getComponent<eng::UIText>()->text, "Show off");
  EXPECT_TRUE(player().shown("TickCaption") && player().shown("ShowcaseCaption"));
  // The painted colour's bottle is marked taken; every other bottle can be picked.
  EXPECT_FALSE(usable(std::string("bottle_") + kBlue));
  EXPECT_TRUE(usable("bottle_polish_0_red"));

  // Every bar opens and its buttons answer.
  const char* firstButtons[] = {"bottle_polish_0_red", "bottle_glitter_0_gold",
                                "tipbutton_glitter_0_gold", "patternbutton_0_french",
                                "jewelbutton_0_diamond"};
  // The last pass, i = 4, leaves the jewel bar open, and the jewel tap after the loop relies on
  // that.
  for (int i = 0; i < 5; ++i) {
    player().tap(kTabs[i]);
    EXPECT_TRUE(usable(firstButtons[i])) << firstButtons[i];
  }

  // A jewel draws above the wand's stickers, and they above the colour, whatever order the
  // palette gave the jewel; a colour picked later still covers them as the palette orders it.
  player().tap("jewelbutton_0_diamond");
  player().frames(1);
  const auto order = [this](const char* name) {
    return player().object(name)->getComponent<eng::Renderer>()->sortingOrder;
  };
  ASSERT_TRUE(player().shown("jewel_0_diamond"));
  // Only sorting orders are compared, so the stickers need not be showing; this test never plays
  // the stages that place them. Expected from bottom to top: colour, sticker, jewel.
  for (const char* sticker : {"dots", "Cartoon", "fishes"}) {
    EXPECT_LT(order(sticker), order("jewel_0_diamond")) << sticker;
    EXPECT_GT(order(sticker), order(kBlue)) << sticker;
  }
}

// Picks glitter, drops it unpainted for a polish, and paints that. Only the polish may remain on
// the nail.
TEST_F(FingerPalette, AColourCanBeChangedBeforeItIsPaintedAndOneColourStaysOnTheNail) {
  enterFingerScene(2);
  player().seconds(2.2f);
  pick("GlitterTab", "bottle_glitter_3_aqua");
  EXPECT_TRUE(player().shown("Glitter_Brush"));
  EXPECT_FALSE(usable("bottle_glitter_0_gold"));
  // Changing one's mind: the polish tab opens the polish bar with its bottles usable.
  pick("PolishTab", "bottle_polish_7_navy");
  EXPECT_FALSE(player().shown("Glitter_Brush"));
  EXPECT_TRUE(player().shown("Brush"));
  paintLayer("Brush", "polish_7_navy");
  EXPECT_TRUE(player().shown("polish_7_navy"));
  EXPECT_FALSE(player().shown("glitter_3_aqua")) << "the painted polish replaces the glitter";
  // 7 is the number in polish_7_navy, the colour picked last.
  EXPECT_EQ(NailsDes_OnOff::color_Selected, 7);
  EXPECT_TRUE(usable("GlitterTab"));
}

TEST_F(FingerPalette, ThePalettesLayersTakeTheShapeOfTheNailInPlay) {
  for (int variant : {1, 2}) {
    enterFingerScene(variant);
    // No wait is needed after entering, since only the pattern and jewel tabs wake late.
    pick("PolishTab", "bottle_polish_0_red");
    const std::string shape = variant == 2 ? "cut" : "curve";
    // Compares whole pixel buffers, so size and every byte must match. Variant 1 is held against
    // nails/polish/curve_0_red and variant 2 against nails/polish/cut_0_red.
    EXPECT_EQ(canvasOf("polish_0_red")->clearPixels(),
              content::Assets::get().texture("nails/polish/" + shape + "_0_red")->image().rgba)
        << shape;
  }
}

TEST_F(FingerPalette, BackClosesTheBarAndTheBrushes) {
  enterFingerScene(1);
  pick("PolishTab", std::string("bottle_") + kBlue);
  // Painting comes first because the back button is hidden while a picked colour is still
  // unpainted.
  paintLayer("Brush", kBlue);
  player().tap("GlitterTab");
  EXPECT_TRUE(player().shown("GlitterBar"));
  player().tap("PaletteBack");
  for (const char* bar : {"PolishBar", "GlitterBar", "BrushBar", "PatternBar", "JewelBar"})
    EXPECT_FALSE(player().shown(bar)) << bar;
  EXPECT_TRUE(player().shown(kBlue)) << "the painted colour stays on the nail";
}

// One button that leaves the finger scene and the scene it leads to. With throughLoading the
// loading scene, number 1, comes first and loadlevelindex carries the target; without it a white
// flash leads straight there.
struct WayOut {
  const char* button;
  int scene;
  bool throughLoading;
};

class FingerWaysOut : public FingerPalette, public ::testing::WithParamInterface<WayOut> {};

TEST_P(FingerWaysOut, LeadOnToTheirScene) {
  const WayOut way = GetParam();
  enterFingerScene(1);
  // Scene_out is tried after the stages are finished, the other buttons after a pattern is picked.
  // The std::string makes this compare text, not pointers.
  if (std::string(way.button) == "Scene_out") {
    playTheStages();
    ASSERT_EQ(State_Control::States, State_Control::Finished);
  } else {
    player().seconds(2.2f);
    pick("PatternTab", "patternbutton_1_stripes");  // a pattern brings the ways out
  }
  // This static outlives a test. Tick and Scene_out expect the same target, so a value left by one
  // could let the other pass without setting it.
  LoadingScreen::loadlevelindex = 0;
  player().tap(way.button);
  if (way.throughLoading) {
    ASSERT_TRUE(player().waitForScene(1, 0.5f)) << way.button;
    EXPECT_EQ(LoadingScreen::loadlevelindex, way.scene);
  } else {
    EXPECT_TRUE(player().shown("WhiteFlash"));
    // Checks both sides of the flash's end: still in the finger scene at 0.45 s, then at most 0.2
    // s more to arrive.
    player().seconds(0.45f);
    EXPECT_EQ(engine().currentScene(), kFingerScene) << "the flash lasts 0.5 s";
    ASSERT_TRUE(player().waitForScene(way.scene, 0.2f));
    // Still the 0 set above, which shows that the direct way leaves the loading target alone.
    EXPECT_EQ(LoadingScreen::loadlevelindex, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, FingerWaysOut,
                         ::testing::Values(WayOut{"Tick", kHandSelection, true},
                                           WayOut{"Scene_out", kHandSelection, true},
                                           WayOut{"Showcase", kFingerVisit, false}));

// Starts from a picked pink polish, so each tip has something to replace: first another polish on
// the same brush, then a glitter, which needs the other brush.
TEST_F(FingerPalette, ABrushTipBringsTheBrushHoldingItAndPaintsItsColour) {
  enterFingerScene(1);
  player().seconds(2.2f);
  pick("PolishTab", "bottle_polish_1_pink");
  player().tap("BrushTab");
  player().tap("tipbutton_polish_3_yellow");
  player().frames(1);
  EXPECT_TRUE(player().shown("Brush"));
  EXPECT_TRUE(player().shown("tip_polish_3_yellow"));
  EXPECT_FALSE(player().shown("tip_polish_1_pink"));
  EXPECT_TRUE(player().shown("polish_3_yellow")) << "the yellow tip paints yellow";
  EXPECT_FALSE(player().shown("polish_1_pink"));
  // Tapped without opening the brush tab again, so this relies on the bar staying open after a tip
  // is chosen.
  player().tap("tipbutton_glitter_1_silver");
  player().frames(1);
  EXPECT_TRUE(player().shown("Glitter_Brush"));
  EXPECT_TRUE(player().shown("tip_glitter_1_silver"));
  EXPECT_TRUE(player().shown("glitter_1_silver"));
}

}  // namespace
