// Tweens: start value read after the delay, default ease, zero length, pause, shortest rotation.

#include <gtest/gtest.h>

#include "platform/backend/null/headless_engine.h"
#include "platform/engine.h"

namespace {

struct TweenFixture : testing::Test {
  eng::HeadlessEngine e;
  eng::GameObject* obj = nullptr;
  void SetUp() override {
    e.registerScene(0, [this](eng::Engine& en) { obj = &en.createObject("obj"); });
    e.startScene(0);
    e.step(0.1f);
  }
};

TEST_F(TweenFixture, ReadsItsStartValueWhenItBeginsAfterTheDelay) {
  e.tweens().moveX(obj->transform(), 10, 1.0f).delay(0.5f).ease(eng::Ease::Linear);
  e.step(0.3f);
  obj->transform().setPosition({4, 0, 0});  // moved by someone else during the delay
  e.step(0.2f);                             // the delay ends: start value 4
  EXPECT_FLOAT_EQ(obj->transform().position().x, 4.0f);
  e.step(0.5f);
  EXPECT_NEAR(obj->transform().position().x, 7.0f, 1e-4f);
  e.step(0.5f);
  EXPECT_FLOAT_EQ(obj->transform().position().x, 10.0f);
}

TEST_F(TweenFixture, DefaultEaseIsOutQuadAndLinearIsLinear) {
  auto* other = &e.createObject("other");
  e.tweens().moveX(obj->transform(), 1, 1.0f);
  e.tweens().moveX(other->transform(), 1, 1.0f).ease(eng::Ease::Linear);
  e.step(0.25f);
  EXPECT_NEAR(obj->transform().position().x, 0.4375f, 1e-5f);  // 1 - (1 - 0.25)^2
  EXPECT_NEAR(other->transform().position().x, 0.25f, 1e-5f);
}

TEST_F(TweenFixture, ZeroLengthTweenLandsOnTheNextUpdateAndCompletes) {
  int done = 0;
  e.tweens().scale(obj->transform(), {5, 5, 0}, 0).onComplete([&] { ++done; });
  EXPECT_EQ(obj->transform().localScale(), (eng::Vec3{1, 1, 1}));
  e.step(0.016f);
  EXPECT_EQ(obj->transform().localScale(), (eng::Vec3{5, 5, 0}));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, PausingATargetHoldsAllItsTweensUntilResumed) {
  e.tweens().moveX(obj->transform(), 1, 1.0f).ease(eng::Ease::Linear);
  e.tweens().scale(obj->transform(), {2, 2, 2}, 1.0f).ease(eng::Ease::Linear);
  e.step(0.5f);
  e.tweens().pauseAll(*obj);
  e.step(0.5f);
  EXPECT_NEAR(obj->transform().position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(obj->transform().localScale().x, 1.5f, 1e-5f);
  e.tweens().resumeAll(*obj);
  e.step(0.5f);
  EXPECT_FLOAT_EQ(obj->transform().position().x, 1.0f);
}

TEST_F(TweenFixture, RotationTakesTheShortestWay) {
  obj->transform().setEulerAngles({0, 0, 350});
  e.tweens().rotate(obj->transform(), {0, 0, 10}, 1.0f).ease(eng::Ease::Linear);
  e.step(0.5f);
  EXPECT_NEAR(obj->transform().eulerAngles().z, 360.0f, 1e-3f);
}

TEST_F(TweenFixture, FadeAnimatesSpriteAlphaAndDiesWithItsObject) {
  auto& sprite = obj->addComponent<eng::SpriteRenderer>();
  sprite.color.a = 0;
  e.tweens().fade(*obj, 1, 0.1f);
  e.step(0.1f);
  e.step(0.1f);
  EXPECT_FLOAT_EQ(sprite.color.a, 1.0f);
  e.tweens().moveX(obj->transform(), 5, 1.0f);
  e.destroy(*obj);
  e.step(0.1f);
  e.step(0.1f);
  EXPECT_EQ(e.tweens().runningCount(), 0u);
}

}  // namespace

namespace {

// A tween started inside a frame starts at that frame's clock: its own frame counts no time.
class StartsATween : public eng::Component {
 protected:
  void onStart() override { engine().tweens().moveX(transform(), 1, 1.0f).ease(eng::Ease::Linear); }
};

TEST(TweenTiming, ATweenCreatedInAFrameCountsFromThatFrame) {
  eng::HeadlessEngine e;
  eng::GameObject* obj = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    obj = &en.createObject("obj");
    obj->addComponent<StartsATween>();
  });
  e.startScene(0);
  e.step(0.25f);
  EXPECT_FLOAT_EQ(obj->transform().position().x, 0.0f);
  e.step(0.25f);
  EXPECT_NEAR(obj->transform().position().x, 0.25f, 1e-5f);
}

}  // namespace

namespace {

// A tween started after the tween update (here from a completion call) counts the next delta.
TEST(TweenTiming, ATweenCreatedAfterTheUpdateCountsTheNextFrame) {
  eng::HeadlessEngine e;
  eng::GameObject* obj = nullptr;
  e.registerScene(0, [&](eng::Engine& en) { obj = &en.createObject("obj"); });
  e.startScene(0);
  e.tweens().moveY(obj->transform(), 1, 0).onComplete([&] {
    e.tweens().moveX(obj->transform(), 1, 1.0f).ease(eng::Ease::Linear);
  });
  e.step(0.25f);  // the zero tween completes and starts the second one
  EXPECT_FLOAT_EQ(obj->transform().position().x, 0.0f);
  e.step(0.25f);
  EXPECT_NEAR(obj->transform().position().x, 0.25f, 1e-5f);
}

}  // namespace

namespace {

// Frame times summed to a delay and a duration land on them to the frame, as timed calls do.
TEST(TweenTiming, DelayAndDurationLandOnTheFrameThatReachesThem) {
  eng::HeadlessEngine e;
  eng::GameObject* obj = nullptr;
  e.registerScene(0, [&](eng::Engine& en) { obj = &en.createObject("obj"); });
  e.startScene(0);
  int done = 0;
  e.tweens().moveX(obj->transform(), 1, 0.5f).delay(2.0f).onComplete([&] { ++done; });
  for (int i = 0; i < 150; ++i) e.step(1.0f / 60);  // exactly 2.5 s of frames
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(obj->transform().position().x, 1.0f);
}

}  // namespace
