// The design palette: bars, polish and glitter layers, brush tips, patterns and jewels, their
// draw order, the selection numbers and per-finger flags, the pause rule and leaving the scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/Nail_Match.h"
#include "design/NailsDes_OnOff.h"
#include "design/design_fixture.h"
#include "design/design_messages.h"
#include "level/Brush_Dragging.h"
#include "level/Hand_working.h"
#include "shell/LoadingScreen.h"
#include "shell/UiControl.h"
#include "support/scene_numbers.h"

namespace {

using design_test::DesignFixture;

// Builds a finger scene around one NailsDes_OnOff, drives it with simulated taps and checks the
// objects shown, their draw orders and the static selection state. The scene is built anew on each
// start(), so configure and any finger flags have to be set before that call, while the palette's
// static members can outlive a visit. A button shares its name with the object it stands for,
// which is why item() and interactable() search differently. The order of these lists matters: a
// pick is recorded as its zero-based position, so Plum is 3.
const std::vector<std::string> kBars = {"ColourBar", "GlitterBar", "TipBar", "PatternBar"};
const std::vector<std::string> kColours = {"Red", "Pink", "Coral", "Plum", "Nude"};
const std::vector<std::string> kGlitters = {"Gold", "Silver", "Opal"};
const std::vector<std::string> kTips = {"TipRed", "TipBlue", "TipGreen"};
const std::vector<std::string> kGlitterTips = {"GlitterTipGold", "GlitterTipSilver"};
const std::vector<std::string> kPatterns = {"Stripes", "Waves", "Hearts"};
const std::vector<std::string> kJewels = {"Pearl", "Ruby", "Topaz"};

// A finger scene with a palette whose every button passes its own object: the button is named
// like the list entry it stands for, so entries are found by name, not identity.
class Palette : public DesignFixture {
 protected:
  // Assigned by build(), so it is null until start() and then refers to the palette of the latest
  // visit.
  NailsDes_OnOff* palette = nullptr;
  // Runs as the last step of build(), when lists and buttons are already in place, so a test can
  // alter a finished palette. The default changes nothing.
  std::function<void(NailsDes_OnOff&)> configure = [](NailsDes_OnOff&) {};

  void SetUp() override {
    registerTargetScenes({1, 3, 6});
    e.registerScene(kFingerScene, [this](eng::Engine& en) { build(en); });
  }

  // A second call is a further visit: build() creates fresh objects, but static members are not
  // reset here.
  void start() {
    e.startScene(kFingerScene);
    e.step(design_test::kFrame);
  }

  void build(eng::Engine& en) {
    addSoundPlayer(en);
    auto& p = en.createObject("Palette").addComponent<NailsDes_OnOff>();
    palette = &p;
    auto& canvas = addCanvas(en);
    // Shared by both button helpers and the Main loop, so each button takes its own slot on the
    // canvas.
    int slot = 0;
    // Objects made here start inactive, so one found active later was shown by the palette or by
    // the test itself.
    auto hidden = [&en](const std::string& name) -> eng::GameObject& {
      auto& o = en.createObject(name);
      o.setActive(false);
      return o;
    };
    // Polish and glitter get a mesh renderer, the other layers a sprite renderer; order() reads
    // both through eng::Renderer.
    auto layers = [&](const std::vector<std::string>& names, std::vector<eng::GameObject*>& list,
                      bool mesh) {
      for (const auto& n : names) {
        auto& o = hidden(n);
        if (mesh) {
          o.addComponent<eng::MeshRenderer>();
        } else {
          o.addComponent<eng::SpriteRenderer>();
        }
        list.push_back(&o);
      }
    };
    using Pick = void (NailsDes_OnOff::*)(const eng::GameObject&);
    // Pick is a pointer to a member function, so one helper can wire any of the switch methods. A
    // caller passes into only where the palette needs its buttons back, as it does to lock the
    // polish or glitter buttons after a pick.
    auto buttons = [&](const std::vector<std::string>& names, Pick pick,
                       std::vector<eng::UIButton*>* into = nullptr) {
      for (const auto& n : names) {
        eng::UIButton& b = addButton(canvas, n, slot++);
        // The handler runs long after this loop has ended, so pick and the button's object pointer
        // are copied into it.
        b.addOnClick([&p, pick, self = &b.gameObject()] { (p.*pick)(*self); });
        if (into) into->push_back(&b);
      }
    };
    // The handler keeps op as a bare pointer, so the text must outlive the scene; the callers pass
    // string literals.
    auto operation = [&](const std::string& name, const char* op) {
      eng::UIButton& b = addButton(canvas, name, slot++);
      b.addOnClick([&p, op] { p.runOperation(op); });
      return &b;
    };

    for (const auto& n : kBars) p.others_bars.push_back(&hidden(n));
    layers(kColours, p.others_Colors, true);
    layers(kGlitters, p.Glitter_Colors, true);
    layers(kTips, p.Brush_Colors, false);
    layers(kGlitterTips, p.Glitter_Brush_Colors, false);
    layers(kPatterns, p.Patterns, false);
    layers(kJewels, p.Jewels, false);
    p.Main_brush = &en.createObject("BrushBody");
    p.Main_brush->addComponent<eng::SpriteRenderer>();
    p.Main_Glitter_brush = &en.createObject("GlitterBrushBody");
    p.Main_Glitter_brush->addComponent<eng::SpriteRenderer>();
    p.Brush = &hidden("Brush");
    p.Brush->addComponent<Brush_Dragging>();
    p.Glitter_Brush = &hidden("GlitterBrush");
    p.Glitter_Brush->addComponent<Brush_Dragging>();
    p.back_btn = &en.createObject("Back");
    p.White_img = &hidden("White");
    p.All_objects = {p.back_btn, p.Main_brush};
    // With this on, the fourth counted bar change shows the tick. One test turns it off through
    // configure.
    p.tick_chk = true;

    buttons(kBars, &NailsDes_OnOff::Swtich_between_bars);
    buttons(kColours, &NailsDes_OnOff::Switch_Colors, &p.Color_btns);
    buttons(kGlitters, &NailsDes_OnOff::Switch_Glitter_Colors, &p.Glitter_btns);
    buttons(kTips, &NailsDes_OnOff::Switch_brush);
    buttons(kGlitterTips, &NailsDes_OnOff::Switch_Glitter_Brush);
    buttons(kPatterns, &NailsDes_OnOff::Switch_To_Patterns);
    buttons(kJewels, &NailsDes_OnOff::Switch_To_Jewels);
    // This name is in none of the lists, which gives the tests a polish pick that matches nothing.
    buttons({"Unlisted"}, &NailsDes_OnOff::Switch_Colors);
    for (const char* n : {"Main1", "Main2"}) {
      auto& b = addButton(canvas, n, slot++);
      // Disabled here so that the start-up test can see them come on. This is a separate switch
      // from interactable, which a pick turns off.
      b.setEnabled(false);
      p.Main_btns.push_back(&b);
    }
    // The tick is shown and hidden through the button's own object, so item("Tick") finds no other
    // object and falls back to the button.
    p.tick_btn = &operation("Tick", "tick_btn_fun")->gameObject();
    p.tick_btn->setActive(false);
    operation("Flash", "wait_for_WhtImg");
    operation("BrushesOff", "Brushes_off");
    operation("AllOff", "Turning_offf");
    configure(p);
  }

  // The scene object of that name; where a button shares the name, the object it stands for
  // (not the scripted player's lookup, which finds the button a finger would touch).
  eng::GameObject& item(const std::string& name) {
    eng::GameObject* found = nullptr;
    for (eng::GameObject* o : e.objects()) {
      if (o->name() != name) continue;
      if (!o->getComponent<eng::UIButton>()) return *o;
      found = o;
    }
    if (!found) ADD_FAILURE() << "no object " << name;
    // The caller needs a reference even when the name is unknown, so the first scene object stands
    // in after the failure is recorded. The test goes on with it, and later checks on that name
    // mean nothing.
    return found ? *found : *e.objects().front();
  }
  bool itemShown(const std::string& name) { return item(name).activeSelf(); }
  // Only for names whose object has a renderer; Back and White, for example, are built without
  // one.
  int order(const std::string& name) {
    return item(name).getComponent<eng::Renderer>()->sortingOrder;
  }
  // The reverse of item(): objects without a button are passed over, because the lock state lives
  // on the UIButton and not on the layer of the same name.
  bool interactable(const std::string& buttonName) {
    for (eng::GameObject* o : e.objects()) {
      if (o->name() == buttonName && o->getComponent<eng::UIButton>())
        return o->getComponent<eng::UIButton>()->interactable;
    }
    ADD_FAILURE() << "no button " << buttonName;
    return false;
  }
  // Finger 1 is at index 0, so a lone true in second place means color2.
  std::vector<bool> colourFlags() {
    return {Nail_Match::color1, Nail_Match::color2, Nail_Match::color3, Nail_Match::color4,
            Nail_Match::color5};
  }
};

TEST_F(Palette, BarChangesCountFromAFreshRunAndTheFourthShowsTheTick) {
  start();
  struct Step {
    const char* bar;
    int count;
    bool tick;
  };
  // The first bar of a run always counts; the same bar twice counts once; A, B, A counts three.
  const Step steps[] = {{"ColourBar", 1, false}, {"ColourBar", 1, false}, {"GlitterBar", 2, false},
                        {"ColourBar", 3, false}, {"PatternBar", 4, true}, {"TipBar", 5, true}};
  int sounds = 0;
  for (const Step& s : steps) {
    player.tap(s.bar);
    EXPECT_EQ(NailsDes_OnOff::count, s.count) << s.bar;
    EXPECT_EQ(itemShown("Tick"), s.tick) << s.bar;
    // The repeated ColourBar adds no count but still plays its sound, so six taps end with six
    // sounds and a count of 5.
    EXPECT_EQ(plays(9), ++sounds);
    for (const auto& bar : kBars) EXPECT_EQ(itemShown(bar), bar == s.bar) << s.bar << " " << bar;
  }
  EXPECT_EQ(NailsDes_OnOff::Name, "TipBar");
}

TEST_F(Palette, TickFromBarsNeedsTickChkAndAnEmptyBarListPlaysNothing) {
  configure = [](NailsDes_OnOff& p) {
    p.tick_chk = false;
    // Only the list of bar objects is emptied. The four buttons were wired before configure ran,
    // so their taps still arrive and count to 4.
    p.others_bars.clear();
  };
  start();
  for (const char* bar : {"ColourBar", "GlitterBar", "TipBar", "PatternBar"}) player.tap(bar);
  EXPECT_EQ(NailsDes_OnOff::count, 4);
  EXPECT_FALSE(itemShown("Tick"));
  EXPECT_EQ(plays(9), 0);
}

// At the second visit Name still holds ColourBar, so tapping ColourBar is no change and the count
// stays 0. GlitterBar differs from it and gives 1.
TEST_F(Palette, NameSurvivesTheNextVisitWhileCountRestarts) {
  start();
  player.tap("GlitterBar");
  player.tap("ColourBar");
  EXPECT_EQ(NailsDes_OnOff::count, 2);
  start();  // the next visit of the finger scene
  EXPECT_EQ(NailsDes_OnOff::count, 0);
  player.tap("ColourBar");
  EXPECT_EQ(NailsDes_OnOff::count, 0);
  player.tap("GlitterBar");
  EXPECT_EQ(NailsDes_OnOff::count, 1);
}

TEST_F(Palette, TwoPolishPicksStackTheirLayersAndMarkTheCurrentFinger) {
  Hand_working::ring_fingr = true;
  start();
  // Moved away first, so the position check below proves that the pick places the brush and did
  // not merely find it there.
  item("Brush").transform().setPosition({1, 1, 0});
  player.tap("Pink");
  EXPECT_TRUE(itemShown("Brush"));
  EXPECT_EQ(item("Brush").transform().position(), (eng::Vec3{3.86f, 1.14f, 0}));
  EXPECT_FALSE(item("Brush").getComponent<Brush_Dragging>()->dragging);
  EXPECT_FALSE(itemShown("GlitterBrush"));
  EXPECT_FALSE(itemShown("Back"));
  EXPECT_FALSE(interactable("Red"));
  EXPECT_FALSE(interactable("Main1"));
  EXPECT_TRUE(interactable("Gold"));
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Info, msg::ColourLayerChosen, {"Pink"}));

  player.tap("Plum");  // the colour buttons are locked until a bar is chosen again
  EXPECT_FALSE(itemShown("Plum"));
  // A polish pick locks the polish buttons but leaves the glitter ones open. Choosing a bar opens
  // them again, even when it is the first bar of the run.
  player.tap("ColourBar");
  EXPECT_TRUE(interactable("Red"));
  EXPECT_TRUE(interactable("Gold"));
  player.tap("Plum");

  EXPECT_TRUE(itemShown("Pink"));
  EXPECT_TRUE(itemShown("Plum"));
  // Layer numbers start from 10 and go up by one for each pick that gets through: Pink takes 11
  // and Plum 12. The tap on Plum while it was locked used up no number.
  EXPECT_EQ(order("Pink"), 11);
  EXPECT_EQ(order("Plum"), 12);
  EXPECT_EQ(NailsDes_OnOff::color_Selected, 3);
  EXPECT_EQ(colourFlags(), (std::vector<bool>{false, true, false, false, false}));
  // Pink, ColourBar and the second tap on Plum each make one sound; the locked tap makes none.
  EXPECT_EQ(plays(9), 3);
}

TEST_F(Palette, GlitterPickAfterPolishOnTheSameFingerClearsItsColourFlag) {
  Hand_working::ring_fingr = true;
  start();
  player.tap("Pink");
  player.tap("GlitterBar");
  player.tap("Silver");
  EXPECT_FALSE(Nail_Match::color2);
  // Pink and Silver both sit at position 1 of their own lists, so this number alone cannot tell
  // polish from glitter. The colour flag can: the polish pick sets it and the glitter pick clears
  // it.
  EXPECT_EQ(NailsDes_OnOff::color_Selected, 1);
  EXPECT_TRUE(itemShown("Pink"));  // earlier layers stay below the new one
  EXPECT_TRUE(itemShown("Silver"));
  EXPECT_EQ(order("Silver"), 12);
  EXPECT_TRUE(itemShown("GlitterBrush"));
  EXPECT_FALSE(itemShown("Brush"));
  EXPECT_FALSE(interactable("Gold"));
  EXPECT_FALSE(interactable("Main2"));
}

TEST_F(Palette, PicksMarkEveryCurrentFingerAndWithoutOneOnlyTheNumbers) {
  struct Case {
    std::vector<bool*> current;
    std::vector<bool> flagged;  // fingers 1..5
  };
  const Case cases[] = {
      {{}, {false, false, false, false, false}},
      {{&Hand_working::lil_fingr, &Hand_working::middle_fingr}, {true, false, true, false, false}},
  };
  for (const Case& c : cases) {
    // Has to come before the finger flags are set, or it could wipe them. It also keeps the marks
    // of one case from leaking into the next.
    eng::resetAllStatics();
    for (bool* f : c.current) *f = true;
    start();
    player.tap("Coral");
    player.tap("Waves");
    player.tap("Ruby");
    // Coral is at position 2, Waves and Ruby at position 1. The numbers are the same in both cases
    // because they do not depend on a current finger.
    EXPECT_EQ(NailsDes_OnOff::color_Selected, 2);
    EXPECT_EQ(NailsDes_OnOff::Ptrn_Selected, 1);
    EXPECT_EQ(NailsDes_OnOff::ring_Selected, 1);
    EXPECT_EQ(colourFlags(), c.flagged);
    EXPECT_EQ((std::vector<bool>{Nail_Match::ptrn1, Nail_Match::ptrn2, Nail_Match::ptrn3,
                                 Nail_Match::ptrn4, Nail_Match::ptrn5}),
              c.flagged);
    EXPECT_EQ((std::vector<bool>{Nail_Match::ring1, Nail_Match::ring2, Nail_Match::ring3,
                                 Nail_Match::ring4, Nail_Match::ring5}),
              c.flagged);
  }
}

TEST_F(Palette, BrushTipsDrawAboveTheirBodyAndShareTheCounters) {
  start();
  player.tap("TipRed");
  player.tap("TipBlue");
  player.tap("TipGreen");
  // The body order starts from 20 and goes up by one per tip tap, so three taps give 23. The
  // fourth tap gives the glitter body 24 from the same counter and leaves this body where it was.
  EXPECT_EQ(order("BrushBody"), 23);
  EXPECT_EQ(order("TipGreen"), 51);
  EXPECT_TRUE(itemShown("TipGreen"));
  EXPECT_FALSE(itemShown("TipRed"));
  EXPECT_FALSE(itemShown("TipBlue"));
  player.tap("GlitterTipSilver");
  EXPECT_EQ(order("GlitterBrushBody"), 24);
  EXPECT_EQ(order("GlitterTipSilver"), 61);
  EXPECT_EQ(order("BrushBody"), 23);
  EXPECT_EQ(plays(9), 0);  // tips make no sound and record nothing
  EXPECT_EQ(NailsDes_OnOff::color_Selected, 0);
}

TEST_F(Palette, PatternsAndJewelsDrawAboveTheColourLayersAndShowTheTick) {
  start();
  player.tap("Red");
  // Picking Red locked the polish buttons. Without this tap Pink would be ignored and the layer
  // count would stop at 11.
  player.tap("ColourBar");
  player.tap("Pink");
  player.tap("Waves");
  // Pink's layer is at 12, so the pattern lies nine above it, and the jewel further down lies ten
  // above.
  EXPECT_EQ(order("Waves"), 21);
  EXPECT_TRUE(itemShown("Tick"));
  EXPECT_FALSE(itemShown("Brush"));
  EXPECT_FALSE(itemShown("GlitterBrush"));
  player.tap("Hearts");  // patterns are exclusive
  EXPECT_TRUE(itemShown("Hearts"));
  EXPECT_FALSE(itemShown("Waves"));
  player.tap("Pearl");
  EXPECT_EQ(order("Pearl"), 22);
  EXPECT_EQ(NailsDes_OnOff::Ptrn_Selected, 2);
  EXPECT_EQ(NailsDes_OnOff::ring_Selected, 0);
  // Still 12 after two patterns and a jewel: those picks take their order from the colour counter
  // without using it up.
  EXPECT_EQ(NailsDes_OnOff::sort_order, 12);
}

// The twin lands at position 5, behind the five colours. The search does not stop at the first
// match, so both are shown and 5 replaces 0 as the recorded position. One pick raises the order
// once, which gives the twin 11 and not 12.
TEST_F(Palette, EveryEntryOfThePickedNameIsShownAndTheLastPositionRecorded) {
  configure = [](NailsDes_OnOff& p) {
    auto& twin = p.engine().createObject("Red");
    twin.addComponent<eng::MeshRenderer>();
    twin.setActive(false);
    p.others_Colors.push_back(&twin);
  };
  start();
  player.tap("Red");
  EXPECT_TRUE(palette->others_Colors[0]->activeSelf());
  EXPECT_TRUE(palette->others_Colors[5]->activeSelf());
  EXPECT_EQ(palette->others_Colors[5]->getComponent<eng::Renderer>()->sortingOrder, 11);
  EXPECT_EQ(NailsDes_OnOff::color_Selected, 5);
}

// The layer number, the brush and the sound do not depend on finding an entry, but the finger's
// flag does. Finger 1 is current here, so color1 would be set if the pick had matched.
TEST_F(Palette, AnUnmatchedPickStillMovesTheBrushAndCountsButRecordsNothing) {
  Hand_working::lil_fingr = true;
  start();
  player.tap("Unlisted");
  EXPECT_EQ(NailsDes_OnOff::sort_order, 11);
  EXPECT_TRUE(itemShown("Brush"));
  EXPECT_EQ(plays(9), 1);
  EXPECT_FALSE(Nail_Match::color1);
  for (const auto& c : kColours) EXPECT_FALSE(itemShown(c));
}

TEST_F(Palette, WhilePausedOnlyTheTickAndBrushesOffAct) {
  start();
  // Shown by hand, because a pause blocks the picks that would bring the brush out; the tick below
  // is shown by hand for the same reason.
  item("Brush").setActive(true);
  UiControl::Gameplay_Pause = true;
  for (const char* b : {"ColourBar", "Red", "Gold", "TipRed", "Waves", "Pearl", "Flash", "AllOff"})
    player.tap(b);
  EXPECT_EQ(NailsDes_OnOff::count, 0);
  EXPECT_FALSE(NailsDes_OnOff::Name.has_value());
  // The untouched starting values are 10 for layers and 20 for brush bodies, which the expected
  // orders in the other tests build on.
  EXPECT_EQ(NailsDes_OnOff::sort_order, 10);
  EXPECT_EQ(NailsDes_OnOff::sort_order_brush, 20);
  EXPECT_FALSE(itemShown("Red"));
  EXPECT_FALSE(itemShown("White"));
  EXPECT_TRUE(itemShown("Back"));
  EXPECT_EQ(plays(9) + plays(3), 0);

  player.tap("BrushesOff");
  EXPECT_FALSE(itemShown("Brush"));
  item("Tick").setActive(true);
  player.tap("Tick");
  player.seconds(0.2f);
  EXPECT_EQ(e.currentScene(), 1);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
}

TEST_F(Palette, TickGoesThroughTheLoadingScreenToHandSelectionAfterAFifthOfASecond) {
  start();
  item("Tick").setActive(true);
  player.tap("Tick");
  EXPECT_EQ(plays(3), 1);
  // Stops just short of the 0.2 s delay; the next 0.05 s completes it. The scene then entered is
  // the loading screen, with its real target left in loadlevelindex.
  player.seconds(0.15f);
  EXPECT_EQ(e.currentScene(), kFingerScene);
  player.seconds(0.05f);
  EXPECT_EQ(e.currentScene(), 1);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 3);
}

TEST_F(Palette, WhiteFlashGoesStraightToSceneSixAfterHalfASecondOfGameTime) {
  // A value other than the flash's target, so finding it unchanged at the end shows that the
  // loading screen was bypassed.
  LoadingScreen::loadlevelindex = 2;
  start();
  player.tap("Flash");
  EXPECT_TRUE(itemShown("White"));
  EXPECT_EQ(plays(3), 1);
  e.setTimeScale(0);  // a popup stops game time
  // A full second passes with time stopped and nothing happens, so the delay counts scaled time.
  // After that 0.4 s is still too short and 0.1 s more makes up the half second.
  player.seconds(1);
  EXPECT_EQ(e.currentScene(), kFingerScene);
  e.setTimeScale(1);
  player.seconds(0.4f);
  EXPECT_EQ(e.currentScene(), kFingerScene);
  player.seconds(0.1f);
  EXPECT_EQ(e.currentScene(), 6);
  EXPECT_EQ(LoadingScreen::loadlevelindex, 2);
}

TEST_F(Palette, MainButtonsAreEnabledTwoPointOneSecondsAfterStartUp) {
  start();
  player.seconds(2.05f);
  EXPECT_FALSE(palette->Main_btns[0]->enabled());
  player.seconds(0.05f);
  EXPECT_TRUE(palette->Main_btns[0]->enabled());
  EXPECT_TRUE(palette->Main_btns[1]->enabled());
}

}  // namespace
