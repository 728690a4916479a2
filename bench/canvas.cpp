// The paint canvas against the long-way algorithms, Cairo and this machine's memory limits.
//
// "Ours" is the game's canvas itself (TavrinMasking, with a coverage listener subscribed so its
// transparent count is kept), not a copy of its kernels. Every stamp runs in stroke order: the
// centres are the stamps of a 1,000-point joined drag (the press stamp at each point, then the
// joining line's stamps every brushSize / 4 + 1 steps) on a 1024 x 1024 canvas revealing a
// picture. The program ends with one "name value" line per figure, each a ratio of medians over
// the repetitions of this one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../tests/canvas/literal_canvas.h"
#include "canvas/TavrinMasking.h"
#include "canvas/kernels/circle_stamp.h"
#include "canvas/kernels/line_walk.h"
#include "canvas/kernels/pixel_ops.h"
#include "canvas/kernels/transparent_count.h"
#include "canvas_scene.h"
#include "platform/engine/input_script.h"

#if defined(SALON_HAVE_CAIRO) && __has_include(<cairo.h>)
#include <cairo.h>
#define CANVAS_BENCH_CAIRO 1
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BENCH_AVX2_PATH 1
#endif

// Vectors stay inside inlined helpers of this file (see pixel_vectors.h).
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

using namespace canvas::kernels;

constexpr int kSide = 1024;
constexpr std::size_t kBytes = static_cast<std::size_t>(kSide) * kSide * 4;
constexpr int kDragPoints = 1000;
constexpr int kChecksEvery = 30;
constexpr int kRepetitions = 9;

struct Point {
  int x, y;
};

// A quick finger sweeping the nail: about 11 pixels per frame.
std::vector<Point> dragPoints() {
  std::vector<Point> points;
  for (int i = 0; i < kDragPoints; ++i) {
    const double t = 2 * M_PI * i / kDragPoints;
    points.push_back({static_cast<int>(512 + 400 * std::sin(5 * t)),
                      static_cast<int>(512 + 380 * std::sin(4 * t + 0.5))});
  }
  return points;
}

std::vector<Point> strokeCentres(int radius) {
  std::vector<Point> centres;
  const std::vector<Point> drag = dragPoints();
  for (std::size_t i = 0; i < drag.size(); ++i) {
    centres.push_back(drag[i]);
    const Point from = drag[i == 0 ? 0 : i - 1];
    walkLine(from.x, from.y, drag[i].x, drag[i].y, radius >> 2, [&](int x, int y) {
      centres.push_back({x, y});
    });
  }
  return centres;
}

// The nail picture: an opaque oval of colour in a transparent surround.
std::vector<std::uint8_t> picture() {
  std::vector<std::uint8_t> px(kBytes);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double dx = (x - 512) / 480.0, dy = (y - 512) / 500.0;
      std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kSide + x) * 4];
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = 90;
      p[3] = dx * dx + dy * dy <= 1 ? 255 : 0;
    }
  }
  return px;
}

std::vector<std::uint8_t> transparentCopy(const std::vector<std::uint8_t>& px) {
  std::vector<std::uint8_t> t = px;
  for (std::size_t i = 3; i < t.size(); i += 4) t[i] = 0;
  return t;
}

std::vector<std::uint8_t> randomAlpha() {
  std::vector<std::uint8_t> px(kBytes, 128);
  std::mt19937 rng(5);
  for (std::size_t i = 3; i < px.size(); i += 4)
    px[i] = rng() % 2 ? 0 : static_cast<std::uint8_t>(rng());
  return px;
}

const std::vector<std::uint8_t>& clearPicture() {
  static const std::vector<std::uint8_t> clear = picture();
  return clear;
}

// ---- one stamp

// The canvas's own stamp: DrawCircle with its kept count, bookkeeping and coverage countdown.
void stampOurs(benchmark::State& state, int radius) {
  canvas_bench::CanvasScene scene(eng::Image{kSide, kSide, clearPicture()}, false);
  TavrinMasking& canvas = *scene.canvas;
  canvas_bench::CoverageListener listener;
  canvas.OnPrecentageAlphaChange.add(&listener, &canvas_bench::CoverageListener::koibnaam);
  canvas.SetBrushSize(radius);
  const std::vector<Point> centres = strokeCentres(radius);
  std::size_t i = 0;
  for (auto _ : state) {
    const Point c = centres[i];
    i = i + 1 == centres.size() ? 0 : i + 1;
    canvas.DrawCircle(c.x, c.y);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(listener.last);
}

// The kernel alone, keeping no count: what the count costs a stamp.
void stampUncounted(benchmark::State& state, int radius) {
  std::vector<std::uint8_t> pixels = transparentCopy(clearPicture());
  const CanvasBuffers canvas{kSide, kSide, pixels.data(), clearPicture().data(), nullptr};
  CircleFootprint brush;
  brush.setRadius(radius);
  const std::vector<Point> centres = strokeCentres(radius);
  std::size_t i = 0;
  for (auto _ : state) {
    const Point c = centres[i];
    i = i + 1 == centres.size() ? 0 : i + 1;
    stampCircle(canvas, brush, c.x, c.y, PaintAlpha{true, 255}, Count::Skipped);
    benchmark::ClobberMemory();
  }
}

// The write limit: the same rows of the same stamps, each run of touched pixels set by memset.
void stampWriteLimit(benchmark::State& state, int radius) {
  std::vector<std::uint8_t> pixels = transparentCopy(clearPicture());
  CircleFootprint brush;
  brush.setRadius(radius);
  const std::vector<Point> centres = strokeCentres(radius);
  std::size_t i = 0;
  for (auto _ : state) {
    const Point c = centres[i];
    i = i + 1 == centres.size() ? 0 : i + 1;
    for (int row = std::max(c.y - radius, 0); row < std::min(c.y + radius, kSide); ++row) {
      const int k = row - c.y + radius;
      const int first = std::max(c.x + brush.rowFirst(k), 0);
      const int last = std::min(c.x + brush.rowLast(k), kSide - 1);
      if (first > last) continue;
      std::memset(&pixels[(static_cast<std::size_t>(row) * kSide + first) * 4], static_cast<int>(i),
                  static_cast<std::size_t>(last - first + 1) * 4);
    }
    benchmark::ClobberMemory();
  }
}

void stampLiteral(benchmark::State& state, int radius) {
  literal::Canvas canvas;
  canvas.texWidth = canvas.texHeight = kSide;
  canvas.pixels = transparentCopy(clearPicture());
  canvas.clearPixels = clearPicture();
  canvas.paintAlpha = 255;
  canvas.SetBrushSize(radius);
  canvas.checkAlphaValue = 1 << 30;  // the stamp alone: its countdown never reaches a count here
  const std::vector<Point> centres = strokeCentres(radius);
  std::size_t i = 0;
  for (auto _ : state) {
    const Point c = centres[i];
    i = i + 1 == centres.size() ? 0 : i + 1;
    canvas.DrawCircle(c.x, c.y);
    benchmark::ClobberMemory();
  }
}

#ifdef CANVAS_BENCH_CAIRO
void stampCairo(benchmark::State& state, int radius) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  const std::vector<Point> centres = strokeCentres(radius);
  std::size_t i = 0;
  for (auto _ : state) {
    const Point c = centres[i];
    i = i + 1 == centres.size() ? 0 : i + 1;
    cairo_arc(cr, c.x, c.y, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    benchmark::ClobberMemory();
  }
  cairo_surface_flush(surface);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
#endif

// ---- the coverage step and the full count

// The canvas's 30th-stamp check: the percentage from the kept count, the listener, the rule.
void coverageCheck(benchmark::State& state) {
  canvas_bench::CanvasScene scene(eng::Image{kSide, kSide, clearPicture()}, false);
  TavrinMasking& canvas = *scene.canvas;
  canvas_bench::CoverageListener listener;
  canvas.OnPrecentageAlphaChange.add(&listener, &canvas_bench::CoverageListener::koibnaam);
  canvas.SetBrushSize(24);
  for (const Point& c : strokeCentres(24)) canvas.DrawCircle(c.x, c.y);
  for (auto _ : state) {
    canvas.checkAlphaValue = 1;  // this call is the 30th stamp's
    canvas.CheckAlphaPrecentage();
    benchmark::DoNotOptimize(listener.last);
  }
}

void fullCount(benchmark::State& state, const std::vector<std::uint8_t>& px) {
  for (auto _ : state) benchmark::DoNotOptimize(countTransparent(px.data(), px.size()));
}

// The read limit: every byte of the buffer loaded and folded into one vector, nothing else, with
// the widest vectors the machine has (as the count uses).
template <class V>
inline __attribute__((always_inline)) std::uint64_t readAllWith(const std::uint8_t* p,
                                                                std::size_t n) {
  V a{}, b{}, c{}, d{};
  // One load per vector: a single copy of all four into an array goes through the stack and runs
  // ten times slower than the loads themselves.
  const auto load = [p](std::size_t at) {
    V v;
    std::memcpy(&v, p + at, sizeof v);
    return v;
  };
  for (std::size_t i = 0; i + 4 * sizeof(V) <= n; i += 4 * sizeof(V)) {
    a |= load(i);
    b |= load(i + sizeof(V));
    c |= load(i + 2 * sizeof(V));
    d |= load(i + 3 * sizeof(V));
  }
  const V all = a | b | c | d;
  std::uint64_t folded = 0;
  for (unsigned i = 0; i < sizeof(V) / 8; ++i) folded |= all[i];
  return folded;
}

#ifdef BENCH_AVX2_PATH
__attribute__((target("avx2"))) std::uint64_t readAllAvx2(const std::uint8_t* p, std::size_t n) {
  return readAllWith<std::uint64_t __attribute__((vector_size(32)))>(p, n);
}
#endif

std::uint64_t readAll(const std::uint8_t* p, std::size_t n) {
#ifdef BENCH_AVX2_PATH
  if (__builtin_cpu_supports("avx2")) return readAllAvx2(p, n);
#endif
  return readAllWith<std::uint64_t __attribute__((vector_size(16)))>(p, n);
}

void readLimit(benchmark::State& state, const std::vector<std::uint8_t>& px) {
  for (auto _ : state) benchmark::DoNotOptimize(readAll(px.data(), px.size()));
}

// ---- the whole drag, as the mouse path paints it: a stamp at each point, then the line from the
// previous point (zero length on the press), each stamp followed by the coverage step.

// The mouse path's drag on either canvas: DrawCircle at each point, then DrawLine from the
// previous point.
template <class Canvas>
void dragAcross(Canvas& canvas, const std::vector<Point>& points) {
  Point old = points[0];
  for (const Point& p : points) {
    canvas.DrawCircle(p.x, p.y);
    canvas.DrawLine(old.x, old.y, p.x, p.y);
    old = p;
  }
}

void strokeLiteral(benchmark::State& state) {
  literal::Canvas canvas;
  canvas.texWidth = canvas.texHeight = kSide;
  canvas.clearPixels = clearPicture();
  canvas.paintAlpha = 255;
  canvas.SetBrushSize(24);
  const std::vector<std::uint8_t> start = transparentCopy(clearPicture());
  const std::vector<Point> points = dragPoints();
  for (auto _ : state) {
    state.PauseTiming();
    canvas.pixels = start;
    canvas.checkAlphaValue = kChecksEvery;
    state.ResumeTiming();
    dragAcross(canvas, points);
    benchmark::DoNotOptimize(canvas.lastBalance);
  }
}

// The canvas's drag. With a listener the canvas keeps its count and checks every 30th stamp;
// without one it does neither.
void strokeOurs(benchmark::State& state, bool withCoverage) {
  canvas_bench::CanvasScene scene(eng::Image{kSide, kSide, clearPicture()}, false);
  TavrinMasking& canvas = *scene.canvas;
  canvas_bench::CoverageListener listener;
  if (withCoverage) {
    canvas.OnPrecentageAlphaChange.add(&listener, &canvas_bench::CoverageListener::koibnaam);
  }
  canvas.SetBrushSize(24);
  const std::vector<Point> points = dragPoints();
  for (auto _ : state) {
    state.PauseTiming();
    canvas.ClearImageWithAlphaZero();
    canvas.checkAlphaValue = kChecksEvery;
    state.ResumeTiming();
    dragAcross(canvas, points);
    benchmark::DoNotOptimize(listener.last);
    benchmark::ClobberMemory();
  }
}

// The share of the buffer the texture upload sends per frame while the finger walks across the
// nail through the real frame loop (mouse path, real-time uploads).
double uploadShare() {
  canvas_bench::CanvasScene scene(eng::Image{kSide, kSide, clearPicture()}, false);
  TavrinMasking& canvas = *scene.canvas;
  canvas.SetBrushSize(24);
  eng::InputScript input(scene.engine);
  scene.engine.step(1.0f / 60);  // the first frame sends the whole start-up picture
  canvas.drawingTexture->uploadedBytes = 0;
  const std::vector<Point> drag = dragPoints();
  input.mouseDown(scene.screenAt(static_cast<float>(drag[0].x), static_cast<float>(drag[0].y)));
  for (const Point& p : drag) {
    input.mouseMove(scene.screenAt(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f));
    scene.engine.step(1.0f / 60);
  }
  const double perFrame =
      static_cast<double>(canvas.drawingTexture->uploadedBytes) / static_cast<double>(drag.size());
  return perFrame / static_cast<double>(kBytes);
}

// ---- figures

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps each benchmark's median over its repetitions (the library's own aggregate), in
  // seconds per iteration.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          !run.error_occurred) {
        medians_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  double median(const std::string& name) const {
    const auto it = medians_.find(name);
    return it == medians_.end() ? NAN : it->second;
  }

  void figure(const char* name, double value) {
    if (std::isnan(value)) return;  // a benchmark left out by a filter
    std::printf("%s %.3f\n", name, value);
  }

  void printFigures(double uploadShare) {
    std::printf("\n");
    const auto ratio = [this](const char* a, const char* b) { return median(a) / median(b); };
    figure("stamp_r8_vs_write_limit", ratio("stamp/ours/8", "stamp/write_limit/8"));
    figure("stamp_r24_vs_write_limit", ratio("stamp/ours/24", "stamp/write_limit/24"));
    figure("stamp_r64_vs_write_limit", ratio("stamp/ours/64", "stamp/write_limit/64"));
    figure("stamp_r24_speedup_vs_literal", ratio("stamp/literal/24", "stamp/ours/24"));
    figure("stamp_r24_speedup_vs_cairo", ratio("stamp/cairo/24", "stamp/ours/24"));
    figure("coverage_check_cost_in_stamps", ratio("coverage/check", "stamp/ours/24"));
    const double picture = ratio("count/full/picture", "count/read_limit/picture");
    const double random = ratio("count/full/random_alpha", "count/read_limit/random_alpha");
    figure("full_count_vs_read_limit", std::max(picture, random));
    figure("full_count_random_alpha_vs_read_limit", random);
    figure("stroke_speedup_vs_literal", ratio("stroke/literal", "stroke/ours"));
    figure("stroke_vs_stamps_only", ratio("stroke/ours", "stroke/stamps_only"));
    figure("upload_share", uploadShare);
  }

 private:
  std::map<std::string, double> medians_;
};

void registerAll() {
  static const std::vector<std::uint8_t> countPicture = clearPicture();
  static const std::vector<std::uint8_t> countRandom = randomAlpha();
  using Fn = std::function<void(benchmark::State&)>;
  const auto add = [](const std::string& name, double minTime, Fn fn) {
    benchmark::RegisterBenchmark(name.c_str(), [fn](benchmark::State& s) { fn(s); })
        ->Repetitions(kRepetitions)
        ->MinTime(minTime);
  };
  for (int r : {8, 24, 64}) {
    add("stamp/ours/" + std::to_string(r), 0.05, [r](benchmark::State& s) { stampOurs(s, r); });
    add("stamp/write_limit/" + std::to_string(r), 0.05,
        [r](benchmark::State& s) { stampWriteLimit(s, r); });
  }
  add("stamp/uncounted/24", 0.05, [](benchmark::State& s) { stampUncounted(s, 24); });
  add("stamp/literal/24", 0.05, [](benchmark::State& s) { stampLiteral(s, 24); });
#ifdef CANVAS_BENCH_CAIRO
  add("stamp/cairo/24", 0.05, [](benchmark::State& s) { stampCairo(s, 24); });
#endif
  add("coverage/check", 0.05, coverageCheck);
  add("count/full/picture", 0.05, [](benchmark::State& s) { fullCount(s, countPicture); });
  add("count/read_limit/picture", 0.05, [](benchmark::State& s) { readLimit(s, countPicture); });
  add("count/full/random_alpha", 0.05, [](benchmark::State& s) { fullCount(s, countRandom); });
  add("count/read_limit/random_alpha", 0.05,
      [](benchmark::State& s) { readLimit(s, countRandom); });
  add("stroke/literal", 0.2, strokeLiteral);
  add("stroke/ours", 0.1, [](benchmark::State& s) { strokeOurs(s, true); });
  add("stroke/stamps_only", 0.1, [](benchmark::State& s) { strokeOurs(s, false); });
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  // Repetitions of all benchmarks run in random order, so drift on a shared machine spreads
  // over every figure instead of biasing one side of a ratio.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printFigures(uploadShare());
  benchmark::Shutdown();
  return 0;
}
