// Frame cost of the GLES renderer on SDL's off-screen driver (Mesa llvmpipe: the "GPU" is the
// CPU, so only ratios mean anything). The game-sized frame has 300 sprites, 6 nail canvases
// (256 x 512 textures on meshes) of which one is repainted and uploaded whole every frame,
// 40 UI elements (images, buttons in both states, progress bars) and 10 lines of text.
// Each frame is finished (glFinish) inside the timing, and split into
//   ours_us    CPU time of our code: traversal, sorting, vertex building, text layout, atlas
//   driver_us  time inside GL uploads, draws and the frame copy, plus the finish
// The empty frame (clear and copy only) is the baseline to read the others against.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/backend/gles/gles_renderer.h"
#include "platform/backend/gles/text_layout.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/engine.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Draws with the GLES renderer into its frame target, without a swap.
class BenchBackend final : public eng::Backend {
 public:
  explicit BenchBackend(std::shared_ptr<eng::sdl::SdlWindow> window) : window_(std::move(window)) {
    window_->makeCurrent();
    renderer_ = std::make_unique<eng::gles::GlesRenderer>();
  }
  int screenWidth() const override { return kWidth; }
  int screenHeight() const override { return kHeight; }
  void pollEvents(eng::Engine&, eng::Input&) override {}
  void render(eng::Engine& engine) override { renderer_->renderFrame(engine, kWidth, kHeight); }
  eng::Image renderCamera(eng::Engine& e, eng::Camera& c, int w, int h) override {
    return renderer_->renderCamera(e, c, w, h);
  }
  eng::Image readScreen(eng::Engine&) override { return renderer_->readFrame(kWidth, kHeight); }
  void syncAudio(eng::Engine&) override {}
  eng::gles::GlesRenderer& renderer() { return *renderer_; }

 private:
  std::shared_ptr<eng::sdl::SdlWindow> window_;
  std::unique_ptr<eng::gles::GlesRenderer> renderer_;
};

// One window for every benchmark, closed at the end of main.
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

struct SceneParts {
  int sprites = 0;
  int canvases = 0;
  int uiElements = 0;
  int textLines = 0;
};

eng::TexturePtr pattern(int w, int h, std::uint8_t seed) {
  eng::Image img = eng::Image::filled(w, h, {});
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      img.setPixel(x, y,
                   {static_cast<std::uint8_t>(x * 4 + seed), static_cast<std::uint8_t>(y * 4), seed,
                    static_cast<std::uint8_t>(128 + (x ^ y) % 128)});
    }
  }
  return eng::Texture::fromImage(std::move(img), "pattern");
}

void build(eng::Engine& e, const SceneParts& parts, std::vector<eng::TexturePtr>& canvases) {
  auto& cam = e.createObject("Main Camera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<eng::Camera>();
  const eng::TexturePtr sheets[3] = {pattern(64, 64, 10), pattern(64, 64, 90),
                                     pattern(64, 64, 170)};
  for (int i = 0; i < parts.sprites; ++i) {
    auto& o = e.createObject("sprite");
    o.transform().setPosition(
        {static_cast<float>(i % 15) * 0.36f - 2.6f, static_cast<float>(i / 15) * 0.48f - 4.6f, 0});
    o.transform().setLocalEulerAngles({0, 0, static_cast<float>(i * 7 % 360)});
    auto& s = o.addComponent<eng::SpriteRenderer>();
    s.sprite = eng::Sprite::whole(sheets[i % 3], 100);
    s.sortingOrder = i % 3;
    s.color = {1, 1, 1, 0.9f};
  }
  for (int i = 0; i < parts.canvases; ++i) {
    auto& o = e.createObject("nail");
    o.transform().setPosition({static_cast<float>(i % 3) * 1.6f - 1.6f, i < 3 ? 1.5f : -1.5f, 0});
    o.addComponent<eng::MeshFilter>().mesh = eng::Mesh::quad(1.2f, 2.4f);
    auto tex = pattern(256, 512, static_cast<std::uint8_t>(i * 40));
    tex->setFilter(eng::FilterMode::Point);
    auto& r = o.addComponent<eng::MeshRenderer>();
    r.material->setTexture("_MainTex", tex);
    r.sortingOrder = 5;
    canvases.push_back(tex);
  }
  auto& canvas = e.createObject("Canvas");
  canvas.addComponent<eng::UICanvas>();
  for (int i = 0; i < parts.uiElements; ++i) {
    auto& o = e.createObject("ui", &canvas);
    o.transform().setLocalPosition(
        {static_cast<float>(i % 5) * 100 - 200, static_cast<float>(i / 5) * 60 - 300, 0});
    if (i % 4 == 3) {
      auto& bar = o.addComponent<eng::UIProgressBar>();
      bar.size = {90, 20};
      bar.setValue(0.6f);
    } else {
      auto& img = o.addComponent<eng::UIImage>();
      img.size = {90, 50};
      img.sprite = eng::Sprite::whole(sheets[i % 3]);
      if (i % 4 == 1) o.addComponent<eng::UIButton>().interactable = (i % 8) == 1;
    }
  }
  for (int i = 0; i < parts.textLines; ++i) {
    auto& o = e.createObject("text", &canvas);
    o.transform().setLocalPosition({0, 200 + static_cast<float>(i) * 36, 0});
    auto& t = o.addComponent<eng::UIText>();
    t.size = {500, 36};
    t.fontSize = 28;
    t.text = "Nail " + std::to_string(i + 1) + ": polish 75% done, glitter next";
  }
}

void runFrames(benchmark::State& state, const SceneParts& parts) {
  if (!window()) {
    state.SkipWithError("no off-screen GLES 3 window");
    return;
  }
  auto backend = std::make_unique<BenchBackend>(window());
  BenchBackend& b = *backend;
  eng::Engine engine(std::move(backend));
  std::vector<eng::TexturePtr> canvases;
  engine.registerScene(0, [&](eng::Engine& e) { build(e, parts, canvases); });
  engine.startScene(0);
  engine.step(1.0f / 60.0f);  // first uploads and glyphs
  glFinish();

  double ours = 0, driver = 0;
  std::uint64_t frame = 0;
  std::chrono::steady_clock::time_point renderStart;
  engine.setPhaseObserver([&](eng::FramePhase phase) {
    if (phase == eng::FramePhase::AnimationAndAudio) renderStart = std::chrono::steady_clock::now();
    if (phase == eng::FramePhase::Render) {
      const double render =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - renderStart).count();
      const double gl = b.renderer().lastFrameStats().driverSeconds;
      const auto t0 = std::chrono::steady_clock::now();
      glFinish();
      driver += gl + std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      ours += render - gl;
    }
  });
  for (auto _ : state) {
    if (!canvases.empty()) {
      // One canvas repainted in place, as the paint canvas paints: every row changes, so the
      // whole texture goes up.
      eng::Texture& t = *canvases[frame % canvases.size()];
      std::uint8_t* pixels = t.paintPixels();
      std::fill(pixels, pixels + t.image().byteSize(), static_cast<std::uint8_t>(frame * 37 + 1));
      t.markRows(0, t.height());
    }
    engine.step(1.0f / 60.0f);
    ++frame;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = ours / n * 1e6;
  state.counters["driver_us"] = driver / n * 1e6;
  state.counters["driver_share"] = driver / (ours + driver);
  state.counters["draw_calls"] = b.renderer().lastFrameStats().drawCalls;
}

void BM_EmptyFrame(benchmark::State& s) {
  runFrames(s, {});
}
void BM_Sprites300(benchmark::State& s) {
  runFrames(s, {300, 0, 0, 0});
}
void BM_Canvases6WithUpload(benchmark::State& s) {
  runFrames(s, {0, 6, 0, 0});
}
void BM_Ui40(benchmark::State& s) {
  runFrames(s, {0, 0, 40, 0});
}
void BM_Text10Lines(benchmark::State& s) {
  runFrames(s, {0, 0, 0, 10});
}
void BM_GameFrame(benchmark::State& s) {
  runFrames(s, {300, 6, 40, 10});
}

// Our part of one line of text alone: layout with kerning and the atlas lookups (no GL).
void BM_TextLineLayout(benchmark::State& state) {
  eng::gles::TextRenderer text;
  const eng::gles::FontFace& face = text.face(false);
  const float scale = face.scaleForEm(28);
  class Metrics final : public eng::gles::GlyphMetrics {
   public:
    Metrics(const eng::gles::FontFace& f, float s) : f_(f), s_(s) {}
    int glyphIndex(char32_t c) const override { return f_.glyphIndex(c); }
    float advance(int g) const override { return f_.advance(g, s_); }
    float kerning(int a, int b) const override { return f_.kerning(a, b, s_); }
    float ascent() const override { return f_.ascent(s_); }
    float lineHeight() const override { return f_.lineHeight(s_); }

   private:
    const eng::gles::FontFace& f_;
    float s_;
  } metrics(face, scale);
  for (auto _ : state) {
    auto placed = eng::gles::layoutText("Nail 3: polish 75% done, glitter next", metrics,
                                        {0, 0, 500, 36}, eng::TextAlign::Center);
    for (const auto& p : placed) benchmark::DoNotOptimize(text.atlas().glyph(face, 0, 28, p.glyph));
    benchmark::DoNotOptimize(placed);
  }
}

BENCHMARK(BM_TextLineLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sprites300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Canvases6WithUpload)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ui40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Text10Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  eng::Log::setEcho(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window().reset();
  return 0;
}
