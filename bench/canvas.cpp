// Paint canvas kernels against the long-way algorithms, Cairo and this machine's memory limits.
//
// Every stamp runs in stroke order: the centres are the stamps of a 1,000-point joined drag (the
// press stamp at each point, then the joining line's stamps every brushSize / 4 + 1 steps) on a
// 1024 x 1024 canvas revealing a picture. The program ends with one "name value" line per figure,
// each a ratio of medians over the repetitions of this one run.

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
#include "canvas/kernels/circle_stamp.h"
#include "canvas/kernels/line_walk.h"
#include "canvas/kernels/pixel_ops.h"
#include "canvas/kernels/transparent_count.h"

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

const std::vector<std::uint8_t>& clearAlphaPlane() {
  static const std::vector<std::uint8_t> plane = [] {
    std::vector<std::uint8_t> a(kBytes / 4);
    copyAlphaPlane(clearPicture().data(), kBytes, a.data());
    return a;
  }();
  return plane;
}

// ---- one stamp

void stampOurs(benchmark::State& state, int radius, Count count) {
  std::vector<std::uint8_t> pixels = transparentCopy(clearPicture());
  const CanvasBuffers canvas{
      kSide, kSide, pixels.data(), clearPicture().data(), clearAlphaPlane().data(), nullptr};
  CircleFootprint brush;
  brush.setRadius(radius);
  const std::vector<Point> centres = strokeCentres(radius);
  std::size_t i = 0;
  std::int64_t transparent = countTransparent(pixels.data(), pixels.size());
  for (auto _ : state) {
    const Point c = centres[i];
    i = i + 1 == centres.size() ? 0 : i + 1;
    transparent += stampCircle(canvas, brush, c.x, c.y, PaintAlpha{true, 255}, count);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(transparent);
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
    const int rowBegin = std::max(-radius, -c.y), rowEnd = std::min(radius - 1, kSide - 1 - c.y);
    for (int ty = rowBegin; ty <= rowEnd; ++ty) {
      const int w = brush.halfWidth(std::abs(ty));
      const int first = std::max(c.x - w, 0),
                last = std::min({c.x + w, c.x + radius - 1, kSide - 1});
      if (first > last) continue;
      std::memset(&pixels[(static_cast<std::size_t>(c.y + ty) * kSide + first) * 4],
                  static_cast<int>(i), static_cast<std::size_t>(last - first + 1) * 4);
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

// What the canvas does after each stamp: count down, and on every 30th stamp turn the kept count
// into the percentage, tell the listener and test the threshold.
struct CoverageStep {
  int checkAlphaValue = kChecksEvery;
  std::int64_t transparent = 0;
  float totalPainted = 0;
  float complete = -80;
  bool completed = false;
  std::function<void(float)> listener = [](float p) { benchmark::DoNotOptimize(p); };

  void afterStamp() {
    if (--checkAlphaValue != 0) return;
    checkAlphaValue = kChecksEvery;
    const float p = coveragePercent(transparent, kBytes);
    listener(p);
    totalPainted = p;
    if (p > complete || std::isnan(p) || completed) return;
    completed = true;
  }
};

void coverageCheck(benchmark::State& state) {
  CoverageStep step;
  step.transparent = 123456;
  for (auto _ : state) {
    step.checkAlphaValue = 1;  // this call is the 30th stamp's
    step.afterStamp();
    benchmark::DoNotOptimize(step.totalPainted);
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
  for (std::size_t i = 0; i + 4 * sizeof(V) <= n; i += 4 * sizeof(V)) {
    V v[4];
    std::memcpy(v, p + i, sizeof v);
    a |= v[0];
    b |= v[1];
    c |= v[2];
    d |= v[3];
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

void strokeLiteral(benchmark::State& state) {
  literal::Canvas canvas;
  canvas.texWidth = canvas.texHeight = kSide;
  canvas.clearPixels = clearPicture();
  canvas.paintAlpha = 255;
  canvas.SetBrushSize(24);
  const std::vector<std::uint8_t> start = transparentCopy(clearPicture());
  const std::vector<Point> drag = dragPoints();
  for (auto _ : state) {
    state.PauseTiming();
    canvas.pixels = start;
    canvas.checkAlphaValue = kChecksEvery;
    state.ResumeTiming();
    Point old = drag[0];
    for (const Point& p : drag) {
      canvas.DrawCircle(p.x, p.y);
      canvas.DrawLine(old.x, old.y, p.x, p.y);
      old = p;
    }
    benchmark::DoNotOptimize(canvas.lastBalance);
  }
}

void strokeOurs(benchmark::State& state, bool withCoverage) {
  std::vector<std::uint8_t> pixels;
  const std::vector<std::uint8_t> start = transparentCopy(clearPicture());
  const CanvasBuffers canvas{
      kSide, kSide, nullptr, clearPicture().data(), clearAlphaPlane().data(), nullptr};
  CircleFootprint brush;
  brush.setRadius(24);
  const int spacing = 24 >> 2;
  const std::vector<Point> drag = dragPoints();
  CoverageStep coverage;
  for (auto _ : state) {
    state.PauseTiming();
    pixels = start;
    CanvasBuffers view = canvas;
    view.pixels = pixels.data();
    coverage = CoverageStep{};
    coverage.transparent = countTransparent(pixels.data(), pixels.size());
    state.ResumeTiming();
    const auto stamp = [&](int x, int y) {
      if (withCoverage) {
        coverage.transparent += stampCircle(view, brush, x, y, PaintAlpha{true, 255});
        coverage.afterStamp();
      } else {
        stampCircle(view, brush, x, y, PaintAlpha{true, 255}, Count::Skipped);
      }
    };
    Point old = drag[0];
    for (const Point& p : drag) {
      stamp(p.x, p.y);
      walkLine(old.x, old.y, p.x, p.y, spacing, stamp);
      old = p;
    }
    benchmark::DoNotOptimize(coverage.totalPainted);
    benchmark::ClobberMemory();
  }
}

// ---- figures

class FigureReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      seconds_[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                     static_cast<double>(run.iterations));
    }
    ConsoleReporter::ReportRuns(runs);
  }

  double median(const std::string& name) const {
    const auto it = seconds_.find(name);
    if (it == seconds_.end() || it->second.empty()) return NAN;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }

  void figure(const char* name, double value) {
    if (std::isnan(value)) return;  // a benchmark left out by a filter
    std::printf("%s %.3f\n", name, value);
  }

  void printFigures() {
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
  }

 private:
  std::map<std::string, std::vector<double>> seconds_;
};

void registerAll() {
  static const std::vector<std::uint8_t> countPicture = clearPicture();
  static const std::vector<std::uint8_t> countRandom = randomAlpha();
  const auto add = [](const std::string& name, auto fn, double minTime) {
    benchmark::RegisterBenchmark(name.c_str(), fn)->Repetitions(kRepetitions)->MinTime(minTime);
  };
  for (int r : {8, 24, 64}) {
    add(
        "stamp/ours/" + std::to_string(r),
        [r](benchmark::State& s) { stampOurs(s, r, Count::Kept); }, 0.05);
    add(
        "stamp/write_limit/" + std::to_string(r),
        [r](benchmark::State& s) { stampWriteLimit(s, r); }, 0.05);
  }
  add(
      "stamp/uncounted/24", [](benchmark::State& s) { stampOurs(s, 24, Count::Skipped); }, 0.05);
  add(
      "stamp/literal/24", [](benchmark::State& s) { stampLiteral(s, 24); }, 0.05);
#ifdef CANVAS_BENCH_CAIRO
  add(
      "stamp/cairo/24", [](benchmark::State& s) { stampCairo(s, 24); }, 0.05);
#endif
  add("coverage/check", coverageCheck, 0.05);
  add(
      "count/full/picture", [](benchmark::State& s) { fullCount(s, countPicture); }, 0.05);
  add(
      "count/read_limit/picture", [](benchmark::State& s) { readLimit(s, countPicture); }, 0.05);
  add(
      "count/full/random_alpha", [](benchmark::State& s) { fullCount(s, countRandom); }, 0.05);
  add(
      "count/read_limit/random_alpha", [](benchmark::State& s) { readLimit(s, countRandom); },
      0.05);
  add("stroke/literal", strokeLiteral, 0.2);
  add(
      "stroke/ours", [](benchmark::State& s) { strokeOurs(s, true); }, 0.1);
  add(
      "stroke/stamps_only", [](benchmark::State& s) { strokeOurs(s, false); }, 0.1);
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
  reporter.printFigures();
  benchmark::Shutdown();
  return 0;
}
