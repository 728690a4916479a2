// One frame of a busy scene: 1,000 objects (each with a small every-frame component), 200
// running tweens and 100 colliders (some triggers, moving). Reports the time per frame and the
// share of it spent in each phase of the frame.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>

#include "platform/backend/null/headless_engine.h"
#include "platform/engine.h"

namespace {

// Times single engine steps over a scene that is built once through a registered callback. Every
// grid object carries a cheap per-frame component, so component dispatch is part of the load. The
// benchmark loop and the phase observer share one clock: the loop restarts it just before each
// step, and the observer adds elapsed time to per-phase totals. After the loop those totals become
// the share counters.
class Bobber : public eng::Component {
 public:
  float phase = 0;

 protected:
  void onFrame() override {
    phase += engine().deltaTime();
    if (phase > 1) phase -= 1;
  }
};

void buildBusyScene(eng::Engine& e) {
  auto& cam = e.createObject("cam");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<eng::Camera>();
  for (int i = 0; i < 1000; ++i) {
    auto& o = e.createObject("obj" + std::to_string(i));
    // A grid of 40 columns by 25 rows: i = 999 lands at x = 9.5, y = 6.
    o.transform().setPosition(
        {static_cast<float>(i % 40) * 0.5f - 10, static_cast<float>(i / 40) * 0.5f - 6, 0});
    o.addComponent<Bobber>();
    o.addComponent<eng::SpriteRenderer>().sortingOrder = i % 7;
    if (i % 10 == 0) {
      auto& c = o.addComponent<eng::CircleCollider2D>();
      c.radius = 0.4f;
      c.isTrigger = (i % 20 == 0);
    }
  }
}

struct PhaseClock {
  std::array<double, eng::kFramePhaseCount> seconds{};
  std::chrono::steady_clock::time_point last;
};

void BM_EngineFrame(benchmark::State& state) {
  eng::Log::setEcho(false);
  eng::HeadlessEngine e;
  e.registerScene(0, buildBusyScene);
  e.startScene(0);
  // Stepped before the observer is attached, so this first frame stays out of the shares.
  e.step(1.0f / 60);
  auto objects = e.objects();
  PhaseClock clock;
  e.setPhaseObserver([&](eng::FramePhase phase) {
    auto now = std::chrono::steady_clock::now();
    clock.seconds[static_cast<std::size_t>(phase)] +=
        std::chrono::duration<double>(now - clock.last).count();
    clock.last = now;
  });
  int frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Keep 200 tweens running: replace the ones that finished.
    while (e.tweens().runningCount() < 200) {
      // The offset of 1 skips the first entry and keeps the index within 1 to 1000; frame 1 with
      // 190 running picks 228.
      eng::GameObject* o =
          objects[1 + static_cast<std::size_t>(frame * 37 +
                                               static_cast<int>(e.tweens().runningCount())) %
                          1000];
      e.tweens().moveX(o->transform(), static_cast<float>(frame % 20) - 10, 0.5f);
    }
    ++frame;
    // Restarted after the refill, so the untimed tween setup is not charged to the first phase.
    clock.last = std::chrono::steady_clock::now();
    state.ResumeTiming();
    e.step(1.0f / 60);
  }
  double total = 0;
  for (double s : clock.seconds) total += s;
  // Indexed by the numeric phase value, so order and length must follow eng::FramePhase.
  static const char* names[] = {"starts",      "input",  "ui",     "pointer",
                                "every_frame", "timed",  "tweens", "physics",
                                "anim_audio",  "render", "scene"};
  for (std::size_t i = 0; i < clock.seconds.size(); ++i) {
    state.counters[std::string("share_") + names[i]] = total > 0 ? clock.seconds[i] / total : 0;
  }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
