// The real finger scene, stepped frame by frame while a scripted drag paints the polish: our CPU
// time per frame, with the null renderer and (when the desktop backend is linked in) with the
// GLES renderer on SDL's off-screen window.
//
// Each run brings the scene to the painting stage by touches (intro, icon, every piece clipped,
// the polish brush picked up); then every timed frame moves the held brush a step along rows
// across the nail, so the canvas stamps, counts its coverage every 30th stamp and uploads.
// When the polish completes, the scene is entered again (untimed). Counters:
//   ours_median_us   median of our CPU time per painting frame
//   ours_p90_us      its 90th percentile
//   of_60hz_frame    the median as a share of a 60 Hz frame (goal for the null renderer: 6 %)
//   vs_idle          the null renderer's median against the same scene's idle frame (no finger
//                    down), measured in the same run
//   polishes_done    how often the polish was completed during the run
// With the GLES renderer, "ours" leaves out the time inside GL calls and the final glFinish
// (reported as driver_median_us): llvmpipe draws on the CPU, so the driver's share says little.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "design/Random_reference.h"
#include "level/Hand_working.h"
#include "platform/backend/null/null_backend.h"
#include "platform/engine.h"
#include "platform/engine/scripted_player.h"
#include "platform/services/services.h"
#include "scenes/finger_scene.h"
#include "scenes/scene_builders.h"

#if SALON_HAVE_SDL
#include "platform/backend/gles/gles_renderer.h"
#include "platform/backend/sdl/sdl_window.h"
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudgetUs = 1e6 / 60;
constexpr int kFingerScene = 5;
constexpr float kDragStep = 0.15f;  // world units a frame: a quick finger
double idleMedianUs = 0;            // the null renderer's idle frame, the baseline

// The game runs on one thread: the wall time of a step on an otherwise idle machine is our CPU
// time, plus (with the GLES renderer) the driver's, which is measured apart.
double nowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

// The zigzag the brush's working point follows over the nail plate, one point a frame.
std::vector<eng::Vec3> dragPath() {
  using namespace content::finger;
  const float halfW = kPlateSize.x / 2 - 0.1f, halfH = kPlateSize.y / 2 - 0.1f;
  std::vector<eng::Vec3> path;
  constexpr int kRows = 10;
  for (int r = 0; r < kRows; ++r) {
    const float y = kNailCentre.y - halfH + 2 * halfH * static_cast<float>(r) / (kRows - 1);
    const float from = r % 2 == 0 ? -halfW : halfW;
    const int steps = static_cast<int>(2 * halfW / kDragStep);
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      path.push_back({kNailCentre.x + from - 2 * from * t, y, 0});
    }
  }
  return path;
}

// Drives one engine's finger scene to the painting stage and along the drag.
class PaintingRun {
 public:
  explicit PaintingRun(eng::Engine& engine) : engine_(engine), player_(engine), input_(engine) {
    content::registerGameScenes(engine);
  }

  // Enters the finger scene as a tap on the middle finger does and plays up to the moment the
  // polish brush is held over the nail. False when the scene did not get there.
  bool prepare() {
    if (fingerDown_) player_.lift();  // the finger of the run before
    fingerDown_ = false;
    Hand_working::myhand_tap = 3;
    Hand_working::Hand3 = true;
    Hand_working::middle_fingr = true;
    Random_reference::Name = 0;
    engine_.random().seed(3);
    engine_.startScene(kFingerScene);
    player_.frames(1);
    if (!player_.waitForShown("ClipperHint", 5) || !player_.tap("Nail_icon")) return false;
    player_.seconds(0.6f);
    const bool cut = player_.shown("Cut");
    if (!player_.press("Nail_cutter")) return false;
    for (int i = 1; i <= (cut ? 5 : 4); ++i) {
      player_.dragToObject((cut ? "cutted" : "cut") + std::to_string(i));
      player_.seconds(0.55f);
    }
    player_.lift();
    if (!player_.waitForShown("PolishHint", 3) || !player_.tap("Paint_brush_icon")) return false;
    player_.seconds(0.6f);
    if (!player_.press("Paint_brush")) return false;
    fingerDown_ = true;
    brush_ = player_.shownObject("Paint_brush");
    next_ = 0;
    ++entries_;
    return brush_ != nullptr;
  }

  // The polish brush still paints (it slides out when the polish is complete).
  bool painting() const { return brush_ != nullptr && brush_->transform().position().x < 6; }

  // Queues the next step of the drag; the frame that follows applies it.
  void queueDragStep() {
    const eng::Vec3 at = path_[next_++ % path_.size()];
    input_.touchMove(0, input_.worldToScreen(at));
  }

  void step() { engine_.step(kFrame); }
  // How often the scene was entered: each entry after the first follows a finished polish.
  int entries() const { return entries_; }

 private:
  eng::Engine& engine_;
  eng::ScriptedPlayer player_;
  eng::InputScript input_;
  std::vector<eng::Vec3> path_ = dragPath();
  std::size_t next_ = 0;
  eng::GameObject* brush_ = nullptr;
  bool fingerDown_ = false;
  int entries_ = 0;
};

void report(benchmark::State& state, const std::vector<double>& oursUs, bool againstIdle) {
  const double median = percentile(oursUs, 0.5);
  state.counters["ours_median_us"] = median;
  state.counters["ours_p90_us"] = percentile(oursUs, 0.9);
  state.counters["of_60hz_frame"] = median / kFrameBudgetUs;
  if (againstIdle && idleMedianUs > 0) state.counters["vs_idle"] = median / idleMedianUs;
}

// Times one frame per iteration; `oursOf` turns a step's time (seconds) into our share.
void runPainting(benchmark::State& state, eng::Engine& engine, bool paint,
                 const std::function<double(double)>& oursOf, bool againstIdle) {
  PaintingRun run(engine);
  if (!run.prepare()) {
    state.SkipWithError("the finger scene did not reach the painting stage");
    return;
  }
  std::vector<double> ours;
  for (auto _ : state) {
    if (paint && !run.painting()) {
      state.PauseTiming();
      const bool ready = run.prepare();
      state.ResumeTiming();
      if (!ready) {
        state.SkipWithError("the finger scene did not reach the painting stage again");
        return;
      }
    }
    if (paint) run.queueDragStep();
    const double t0 = nowSeconds();
    run.step();
    ours.push_back(oursOf(nowSeconds() - t0) * 1e6);
  }
  report(state, ours, againstIdle);
  state.counters["polishes_done"] = run.entries() - 1;
  if (!paint) idleMedianUs = percentile(ours, 0.5);
}

std::unique_ptr<eng::Engine> nullEngine() {
  return std::make_unique<eng::Engine>(std::make_unique<eng::NullBackend>(1080, 1920),
                                       eng::makeHeadlessServices());
}

void BM_FingerSceneIdle_Null(benchmark::State& state) {
  auto engine = nullEngine();
  runPainting(
      state, *engine, false, [](double s) { return s; }, false);
}

void BM_FingerScenePainting_Null(benchmark::State& state) {
  auto engine = nullEngine();
  runPainting(
      state, *engine, true, [](double s) { return s; }, true);
}

BENCHMARK(BM_FingerSceneIdle_Null)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_FingerScenePainting_Null)->Unit(benchmark::kMicrosecond)->Iterations(3000);

#if SALON_HAVE_SDL
constexpr int kWidth = 540, kHeight = 960;

// Draws the frames with the GLES renderer into its frame target, without a swap.
class OffscreenBackend final : public eng::Backend {
 public:
  explicit OffscreenBackend(std::shared_ptr<eng::sdl::SdlWindow> window)
      : window_(std::move(window)) {
    window_->makeCurrent();
    renderer_ = std::make_unique<eng::gles::GlesRenderer>();
  }
  int screenWidth() const override { return kWidth; }
  int screenHeight() const override { return kHeight; }
  void pollEvents(eng::Engine&, eng::Input&) override {}
  void render(eng::Engine& engine) override {
    renderer_->renderFrame(engine, kWidth, kHeight);
    // The driver's share: its GL calls plus the wait for the frame to finish.
    const double t0 = nowSeconds();
    glFinish();
    driverSeconds_ = renderer_->lastFrameStats().driverSeconds + (nowSeconds() - t0);
  }
  eng::Image renderCamera(eng::Engine& e, eng::Camera& c, int w, int h) override {
    return renderer_->renderCamera(e, c, w, h);
  }
  eng::Image readScreen(eng::Engine&) override { return renderer_->readFrame(kWidth, kHeight); }
  void syncAudio(eng::Engine&) override {}
  double driverSeconds() const { return driverSeconds_; }

 private:
  std::shared_ptr<eng::sdl::SdlWindow> window_;
  std::unique_ptr<eng::gles::GlesRenderer> renderer_;
  double driverSeconds_ = 0;
};

std::shared_ptr<eng::sdl::SdlWindow>& window() {
  static std::shared_ptr<eng::sdl::SdlWindow> w = [] {
    eng::sdl::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.vsync = false;
    return std::shared_ptr<eng::sdl::SdlWindow>(eng::sdl::SdlWindow::open(o));
  }();
  return w;
}

void BM_FingerScenePainting_Offscreen(benchmark::State& state) {
  if (!window()) {
    state.SkipWithError("no off-screen GLES 3 window");
    return;
  }
  auto backend = std::make_unique<OffscreenBackend>(window());
  OffscreenBackend& b = *backend;
  eng::Engine engine(std::move(backend), eng::makeHeadlessServices());
  std::vector<double> driver;
  runPainting(
      state, engine, true,
      [&](double s) {
        driver.push_back(b.driverSeconds() * 1e6);
        return s - b.driverSeconds();
      },
      false);
  state.counters["driver_median_us"] = percentile(driver, 0.5);
}

BENCHMARK(BM_FingerScenePainting_Offscreen)->Unit(benchmark::kMicrosecond)->Iterations(1500);
#endif

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  eng::Log::setEcho(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#if SALON_HAVE_SDL
  window().reset();
#endif
  return 0;
}
