// The reference design: the seeded draw that never repeats the previous variant, the picture,
// icon and nail shape of each variant, the tools it sets up, and the space-key shortcut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/Random_Main_color.h"
#include "design/Random_Nail_Main.h"
#include "design/Random_reference.h"
#include "design/design_fixture.h"
#include "design/design_messages.h"
#include "level/Glitter_working.h"
#include "level/Nail_Working.h"
#include "platform/core/random.h"
#include "support/scene_numbers.h"

namespace {

using design_test::DesignFixture;

// Builds a finger scene with the reference, its icon and shape components and optional tools, then
// checks that each draw leaves all of them matching the variant drawn. visit() restarts the scene
// and build() renews the object pointers, while Random_reference::Name carries the last variant
// over so that the next draw can avoid it. withTools, pictures and icons must be set before
// visit(), because build() reads them. Tests that need repeatable draws seed the engine's
// generator first.
class Reference : public DesignFixture {
 protected:
  bool withTools = true;
  int pictures = 3;
  int icons = 3;
  eng::GameObject* picture = nullptr;
  std::vector<eng::GameObject*> iconObjects;
  eng::GameObject* curve = nullptr;
  eng::GameObject* cut = nullptr;

  void SetUp() override {
    registerTargetScenes({4});
    e.registerScene(kFingerScene, [this](eng::Engine& en) { build(en); });
  }

  void build(eng::Engine& en) {
    if (withTools) {
      en.createObject("Clipper").addComponent<Nail_Working>();
      en.createObject("GlitterBrush").addComponent<Glitter_working>();
    }
    picture = &en.createObject("ReferencePicture");
    picture->addComponent<eng::SpriteRenderer>();
    auto& reference = en.createObject("Reference").addComponent<Random_reference>();
    reference.reference = picture;
    for (int v = 0; v < pictures; ++v) {
      eng::Sprite s;
      // The name carries the variant number, so a test can tell which picture was chosen by text
      // alone: variant 2 shows ref2.
      s.name = "ref" + std::to_string(v);
      reference.ref_icons.push_back(s);
    }
    auto& iconShow = en.createObject("Icons").addComponent<Random_Main_color>();
    // build() runs on every visit. Without this the icons of an earlier scene would stay at the
    // front, and indexing by variant would reach those instead of the current ones.
    iconObjects.clear();
    for (int v = 0; v < icons; ++v) {
      auto& icon = en.createObject("icon" + std::to_string(v));
      icon.setActive(false);
      iconShow.ref_icons.push_back(&icon);
      iconObjects.push_back(&icon);
    }
    auto& shape = en.createObject("Shape").addComponent<Random_Nail_Main>();
    curve = shape.Curve = &en.createObject("Curve");
    cut = shape.Cut = &en.createObject("Cut");
    curve->setActive(false);
    cut->setActive(false);
  }

  // One visit of the finger scene; returns the variant drawn.
  int visit() {
    // The draw has happened by the time the step returns, but the icon and nail shape are still
    // hidden, so callers have to let 0.05 s more pass before checking those.
    e.startScene(kFingerScene);
    e.step(design_test::kFrame);
    return Random_reference::instance->temp;
  }
};

TEST_F(Reference, FirstDrawOfARunIsOneOrTwoEachAboutHalfTheTime) {
  constexpr int kRuns = 400;
  int ones = 0;
  for (int seed = 0; seed < kRuns; ++seed) {
    // Zero counts as the previous variant, so variant 0 is ruled out and the draw is between 1 and
    // 2.
    Random_reference::Name = 0;  // a fresh run of the program
    e.random().seed(static_cast<std::uint32_t>(seed));
    const int v = visit();
    ASSERT_NE(v, 0) << "seed " << seed;
    if (v == 1) ++ones;
  }
  // With 400 runs the count must lie strictly between 160 and 240. The seeds are always 0 to 399,
  // so the result does not vary from one test run to the next.
  EXPECT_GT(ones, kRuns * 4 / 10);
  EXPECT_LT(ones, kRuns * 6 / 10);
}

TEST_F(Reference, LaunchSeedsFromEntropyGiveBothFirstVariantsAboutHalfTheTime) {
  constexpr int kLaunches = 200;
  int ones = 0;
  for (int launch = 0; launch < kLaunches; ++launch) {
    Random_reference::Name = 0;  // a fresh run of the program
    e.random().seed(eng::Random::entropySeed());
    const int v = visit();
    ASSERT_TRUE(v == 1 || v == 2) << "launch " << launch;
    if (v == 1) ++ones;
  }
  // The seeds differ on each test run, so the limits are wider: 70 to 130 out of 200. The expected
  // 100 has a standard deviation of about 7, which puts the limits some four deviations away and
  // makes a failure by pure chance rare.
  EXPECT_GE(ones, kLaunches * 35 / 100);
  EXPECT_LE(ones, kLaunches * 65 / 100);
}

// The same seed gives the same numbers on every standard library (desktop and browser builds):
// these values were worked out by hand from the Mersenne twister's fixed output.
TEST(RandomMapping, SeedGivesTheSameNumbersOnEveryBuild) {
  eng::Random r(5489u);
  // The twister's first outputs for its default seed are 3499211612, 581869302, 3890346734.
  EXPECT_EQ(r.range(0, 3), static_cast<int>(3499211612u % 3u));
  // The upper end is exclusive and the width is the divisor: the remainder of 581869302 by 10 is
  // 2, so the result is 12.
  EXPECT_EQ(r.range(10, 20), 10 + static_cast<int>(581869302u % 10u));
  // Dropping 8 of the 32 bits leaves 24, which a float holds exactly. Dividing by the largest
  // 24-bit number lets the result reach 1 itself; here it is about 0.906.
  EXPECT_FLOAT_EQ(r.value01(), static_cast<float>(3890346734u >> 8) / 16777215.0f);
  eng::Random a(42u);
  eng::Random b(42u);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(-5, 7), b.range(-5, 7));
  // A range of no width gives its lower end; taking a remainder by that width would divide by
  // zero.
  EXPECT_EQ(a.range(4, 4), 4);
  EXPECT_EQ(a.range(2.5f, 2.5f), 2.5f);
}

TEST_F(Reference, EachVisitDrawsAnotherVariantAndSetsUpItsToolsAndShapeALittleLater) {
  struct Setup {
    bool cutted;
    int objects;
    bool objects3;
    bool cutShape;
  };
  // Indexed by the variant. Only variant 2 has both the cut nail and the Cut shape, and variant 1
  // is the one without Objects3.
  const Setup byVariant[] = {
      {false, 1, true, false}, {false, 2, false, false}, {true, 3, true, true}};
  e.random().seed(7);
  // Read before the first visit, so the no-repeat check covers the very first draw too.
  int previous = Random_reference::Name;
  bool seen[3] = {false, false, false};
  for (int i = 0; i < 60; ++i) {
    const int v = visit();
    ASSERT_NE(v, previous) << "visit " << i;
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    previous = v;
    seen[v] = true;
    const Setup& s = byVariant[v];
    EXPECT_EQ(Random_reference::Name, v);
    EXPECT_EQ(picture->getComponent<eng::SpriteRenderer>()->sprite.name, "ref" + std::to_string(v));
    EXPECT_EQ(Nail_Working::instance->cutted, s.cutted);
    EXPECT_EQ(Glitter_working::instance->Objects, s.objects);
    EXPECT_EQ(Glitter_working::instance->Objects3, s.objects3);
    // The icon and the nail shape wait 0.05 s.
    EXPECT_FALSE(iconObjects[static_cast<std::size_t>(v)]->activeSelf());
    EXPECT_FALSE(curve->activeSelf() || cut->activeSelf());
    player.seconds(0.05f);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(iconObjects[static_cast<std::size_t>(k)]->activeSelf(), k == v);
    EXPECT_EQ(cut->activeSelf(), s.cutShape);
    // Curve and Cut exclude each other: once the wait is over exactly one of them is shown.
    EXPECT_EQ(curve->activeSelf(), !s.cutShape);
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(Reference, SpaceKeyHidesTheIconAndLoadsTheHandOverviewInTheSameFrame) {
  visit();
  player.seconds(0.05f);
  eng::GameObject* icon = iconObjects[static_cast<std::size_t>(Random_reference::instance->temp)];
  ASSERT_TRUE(icon->activeSelf());
  // Both start values are the opposite of what is expected, so the test fails if the observer is
  // never called.
  bool iconShownAfterHandlers = true;
  int requestAfterHandlers = -1;
  // The icon belongs to the scene being left, so its state is captured inside the frame, after the
  // handlers and before the step has finished changing the scene.
  e.setPhaseObserver([&](eng::FramePhase phase) {
    if (phase != eng::FramePhase::EveryFrame) return;  // right after the every-frame handlers
    iconShownAfterHandlers = icon->activeSelf();
    requestAfterHandlers = e.requestedScene();
  });
  player.input().key(eng::Key::Space);
  e.step(design_test::kFrame);
  EXPECT_FALSE(iconShownAfterHandlers);
  EXPECT_EQ(requestAfterHandlers, 4);
  EXPECT_EQ(e.currentScene(), 4);
}

TEST_F(Reference, MissingToolsAndPicturesAreReportedAndTheDrawStillHappens) {
  withTools = false;
  // Two pictures cover variants 0 and 1 only, so variant 2 asks for entry 2 and gets the list
  // warning.
  pictures = 2;
  icons = 0;
  e.random().seed(3);
  for (int i = 0; i < 6; ++i) {
    // Cleared on each pass so that the counts belong to a single visit. The two missing tools give
    // two warnings, and variant 2 adds the missing picture as a third.
    eng::Log::clear();
    const int v = visit();
    player.seconds(0.05f);
    EXPECT_EQ(eng::Log::count(msg::NoStickerBrushForReference), 1);
    EXPECT_EQ(eng::Log::count(msg::NoClipperForReference), 1);
    EXPECT_EQ(eng::Log::count(msg::ListHasNoEntry, {"ref_icons", 2}), v == 2 ? 1 : 0);
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Warning), v == 2 ? 3 : 2);  // no icons: nothing more
  }
}

}  // namespace
