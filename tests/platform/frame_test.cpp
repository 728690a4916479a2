// The frame's phase order, scene changes, time and time scale, timed calls and routines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/null/headless_engine.h"
#include "platform/core/core_messages.h"
#include "platform/engine.h"
#include "platform/engine/engine_messages.h"

namespace {

// Steps the engine frame by frame and checks what runs, in which order and against which clock.
// Components act from inside a frame or schedule delayed work, and the tests then compare what was
// recorded. The phase test collects numbered marks in this shared list, so one comparison covers
// the whole order. The others rely on Worker's counters, the frame count, the game clock and the
// log.
std::vector<std::string> trace;
eng::StaticReset resetTrace([] { trace.clear(); });

// Leaves a mark in every phase the game can observe.
class PhaseProbe : public eng::Component {
 public:
  // The scene builder must set this before the second frame, because onFrame() uses it without a
  // null check.
  eng::GameObject* other = nullptr;
  PhaseProbe() {
    bindOperation("timed", [] { trace.push_back("5:timed call"); });
  }

 protected:
  void onStart() override {
    // Keep an overlap with `other` pending, a zero tween and a due timed call.
    auto& c = gameObject().addComponent<eng::BoxCollider2D>();
    // Both objects start at the same place, so the boxes overlap once the other one is active, and
    // the trigger flag has that reported through onTriggerEnter().
    c.isTrigger = true;
  }
  void onFrame() override {
    // Frame 1 carries the mouse press and frame 2 the release, so acting in frame 2 puts the click
    // and the probe's work into one trace.
    if (engine().frameCount() != 2) return;
    trace.push_back("4:frame");
    // A zero delay does not mean an immediate call: the operation runs later in this same frame,
    // after the onFrame() phase.
    callLater("timed", 0);
    startRoutine(0, [] { trace.push_back("5:routine"); });
    engine().tweens().moveX(transform(), 0.5f, 0).onComplete([] { trace.push_back("6:tween"); });
    other->setActive(true);  // begins an overlap
    // This only files a request. The timed call, routine, tween and trigger above still run in the
    // old scene before it is replaced.
    engine().loadScene(1);
  }
  void onTriggerEnter(eng::GameObject&) override { trace.push_back("7:trigger"); }
};

TEST(Frame, PhasesRunInOrderAndTheSceneChangesLast) {
  eng::HeadlessEngine e;
  eng::InputScript in(e);
  e.registerScene(0, [](eng::Engine& en) {
    auto& cam = en.createObject("cam");
    cam.addComponent<eng::Camera>();
    cam.transform().setPosition({0, 0, -10});
    auto& canvas = en.createObject("canvas");
    canvas.addComponent<eng::UICanvas>();
    auto& button = en.createObject("button", &canvas);
    auto& img = button.addComponent<eng::UIImage>();
    img.size = {50, 50};
    img.anchor = {0, 0};
    button.addComponent<eng::UIButton>().addOnClick([] { trace.push_back("2:click"); });
    auto& other = en.createObject("other");
    other.addComponent<eng::BoxCollider2D>();
    // Hidden at first, so that the overlap begins in frame 2 and not at the start of the scene.
    other.setActive(false);
    auto& probe = en.createObject("probe");
    probe.addComponent<PhaseProbe>().other = &other;
  });
  e.registerScene(1, [](eng::Engine& en) { en.createObject("scene1"); });
  e.startScene(0);
  in.mouseDown({20, 20});  // the button, bottom-left
  e.step(0.016f);
  in.mouseUp({20, 20});
  e.step(0.016f);  // frame 2: the click fires on release, then the probe's frame work
  EXPECT_EQ(trace, (std::vector<std::string>{"2:click", "4:frame", "5:timed call", "5:routine",
                                             "6:tween", "7:trigger"}));
  EXPECT_EQ(e.currentScene(), 1);
  EXPECT_NE(e.find("scene1"), nullptr);
  EXPECT_EQ(e.find("probe"), nullptr);
}

// Counts its own timed calls, routine steps and tween completions.
class Worker : public eng::Component {
 public:
  int calls = 0, routineSteps = 0, tweensDone = 0;
  Worker() {
    bindOperation("tick", [this] { ++calls; });
  }
  // Queues three kinds of work, all due after 0.5 seconds of game time and each raising its own
  // counter once. The callbacks capture this, so they must not run after the component is
  // destroyed.
  void schedule() {
    callLater("tick", 0.5f);
    startRoutine(0.5f, [this] { ++routineSteps; });
    engine().tweens().moveX(transform(), 1, 0.5f).onComplete([this] { ++tweensDone; });
  }
};

TEST(Frame, SceneChangeCancelsTheOldScenesWorkButSurvivorsKeepRunning) {
  eng::HeadlessEngine e;
  Worker* doomed = nullptr;
  Worker* survivor = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    doomed = &en.createObject("doomed").addComponent<Worker>();
    auto& keep = en.createObject("keep");
    keep.keepAcrossScenes();
    survivor = &keep.addComponent<Worker>();
  });
  e.registerScene(1, [](eng::Engine& en) { en.createObject("next"); });
  e.startScene(0);
  e.step(0.1f);
  doomed->schedule();
  survivor->schedule();
  // The weak reference is taken while the object still exists; after the scene change the raw
  // pointer must not be used, and this is the way to ask whether the worker is gone.
  eng::Weak<Worker> doomedRef(doomed);
  e.loadScene(1);
  e.step(0.1f);
  EXPECT_FALSE(doomedRef);
  // Two workers each queued one item of every kind, so a count of one shows that the destroyed
  // worker's item was dropped and the survivor's kept.
  EXPECT_EQ(e.scheduler().pendingCalls(), 1u);
  EXPECT_EQ(e.scheduler().runningRoutines(), 1u);
  EXPECT_EQ(e.tweens().runningCount(), 1u);
  // With the step that changed the scene, 0.7 seconds have passed since schedule(), which clears
  // the 0.5 delay with room for rounding.
  for (int i = 0; i < 6; ++i) e.step(0.1f);
  EXPECT_EQ(survivor->calls, 1);
  EXPECT_EQ(survivor->routineSteps, 1);
  EXPECT_EQ(survivor->tweensDone, 1);
  EXPECT_FLOAT_EQ(survivor->transform().position().x, 1.0f);
}

TEST(Frame, OutOfRangeSceneRequestIsLoggedAndIgnored) {
  eng::HeadlessEngine e;
  e.registerScene(0, [](eng::Engine& en) { en.createObject("zero"); });
  e.startScene(0);
  // Only scene 0 is registered. The bad index leaves the current scene running and puts the number
  // 9 into the error.
  e.loadScene(9);
  e.step(0.016f);
  EXPECT_EQ(e.currentScene(), 0);
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Error, eng::msg::SceneNotInBuild, {9}));
}

// From inside a frame, asks for what only the caller of step() may do.
class Reentrant : public eng::Component {
 public:
  bool startScene = false, step = false;

 protected:
  void onFrame() override {
    // The start request comes before the step request, which fixes the order of the two errors in
    // the case that sets both flags.
    if (startScene) engine().startScene(1);
    if (step) engine().step(0.5f);
  }
};

TEST(Frame, StartSceneAndStepFromInsideAFrameAreRefused) {
  struct Case {
    bool startScene, step;
    std::vector<std::string> errors;
  };
  const std::string startRefused(eng::msg::StartSceneDuringStep.text);
  const std::string stepRefused(eng::msg::StepDuringStep.text);
  for (const Case& c : {Case{true, false, {startRefused}}, Case{false, true, {stepRefused}},
                        Case{true, true, {startRefused, stepRefused}}}) {
    // The log is shared between engines, and the whole list of errors is compared below, so lines
    // from the previous case have to go first.
    eng::Log::clear();
    eng::HeadlessEngine e;
    Reentrant* probe = nullptr;
    e.registerScene(0, [&](eng::Engine& en) {
      probe = &en.createObject("probe").addComponent<Reentrant>();
      probe->startScene = c.startScene;
      probe->step = c.step;
    });
    e.registerScene(1, [](eng::Engine& en) { en.createObject("one"); });
    e.startScene(0);
    const std::uint64_t frame0 = e.frameCount();
    e.step(0.1f);
    e.step(0.1f);
    EXPECT_EQ(e.currentScene(), 0);
    EXPECT_NE(e.find("probe"), nullptr);
    // A nested step that ran would add frames and 0.5 seconds each time. With both refused, two
    // outer steps give two frames and 0.2 seconds.
    EXPECT_EQ(e.frameCount(), frame0 + 2);
    EXPECT_NEAR(e.time(), 0.2f, 1e-6f);
    std::vector<std::string> errors;
    for (const eng::LogLine& line : eng::Log::lines()) {
      if (line.level == eng::LogLevel::Error) errors.push_back(line.message);
    }
    std::vector<std::string> expected;
    // The probe asks again in each of the two frames, so the case with both flags expects start,
    // step, start, step.
    for (int frame = 0; frame < 2; ++frame) {
      expected.insert(expected.end(), c.errors.begin(), c.errors.end());
    }
    EXPECT_EQ(errors, expected);
    // Outside a frame both work again.
    probe->startScene = probe->step = false;
    // Takes effect at once, with no step needed. The probe belongs to the scene being replaced, so
    // its flags are cleared before this call.
    e.startScene(1);
    EXPECT_EQ(e.currentScene(), 1);
  }
}

TEST(Frame, TimeScaleZeroHoldsGameTimeWorkWhileUnscaledTweensMove) {
  eng::HeadlessEngine e;
  Worker* w = nullptr;
  eng::GameObject* knob = nullptr;
  e.registerScene(0, [&](eng::Engine& en) {
    w = &en.createObject("w").addComponent<Worker>();
    knob = &en.createObject("knob");
  });
  e.startScene(0);
  e.step(0.1f);
  w->schedule();
  // Unscaled, so this tween runs on the step length itself and finishes its 0.2 seconds in the
  // first two steps while game time stands still.
  e.tweens().localMoveX(knob->transform(), 10, 0.2f).unscaled().ease(eng::Ease::Linear);
  e.setTimeScale(0);
  const std::uint64_t frame0 = e.frameCount();
  // Ten steps pass one second, twice the worker's delay. Frames are still counted, but the clock
  // stays at the 0.1 from the step before.
  for (int i = 0; i < 10; ++i) e.step(0.1f);
  EXPECT_EQ(w->calls, 0);
  EXPECT_EQ(w->routineSteps, 0);
  EXPECT_EQ(w->tweensDone, 0);
  EXPECT_FLOAT_EQ(w->transform().position().x, 0.0f);
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, 10.0f);
  EXPECT_EQ(e.frameCount(), frame0 + 10);
  EXPECT_NEAR(e.time(), 0.1f, 1e-6f);
  e.setTimeScale(1);
  // The held work was paused, not dropped: 0.6 seconds of game time now carry it past its 0.5
  // delay.
  for (int i = 0; i < 6; ++i) e.step(0.1f);
  EXPECT_EQ(w->calls, 1);
  EXPECT_EQ(w->routineSteps, 1);
  EXPECT_EQ(w->tweensDone, 1);
}

TEST(Frame, RoutinesRunTheirStepsInTurnAndUnknownOperationsWarn) {
  eng::HeadlessEngine e;
  Worker* w = nullptr;
  e.registerScene(0, [&](eng::Engine& en) { w = &en.createObject("w").addComponent<Worker>(); });
  e.startScene(0);
  std::vector<float> at;
  // Each delay counts from the step before it, so the second entry runs at 0.2 + 0.3 = 0.5
  // seconds.
  w->startRoutine(
      {{0.2f, [&] { at.push_back(e.time()); }}, {0.3f, [&] { at.push_back(e.time()); }}});
  // The name is looked up among the bound operations. An unknown one ends in a warning that
  // carries the name, and the routine beside it carries on.
  w->callLater("missing", 0);
  for (int i = 0; i < 10; ++i) e.step(0.1f);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_NEAR(at[0], 0.2f, 1e-4f);
  EXPECT_NEAR(at[1], 0.5f, 1e-4f);
  EXPECT_TRUE(eng::Log::contains(eng::LogLevel::Warning, eng::msg::NoOperationNamed, {"missing"}));
}

}  // namespace
