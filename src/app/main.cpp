// The game binary. It opens the desktop window when built with SDL, or runs without one
// (--headless, the null backend), and can save chosen frames as PNG files:
//   nailsalon [--headless] [--frames N] [--screenshot-frames N,M,...] [--screenshot-dir DIR]
// --frames ends the run after N frames stepped at 1/60 s each (headless runs default to 120).
//   nailsalon --check-content
// builds every scene on the null backend, runs each for 300 frames and exits with 1 when anything
// logged a warning or an error (listed on stdout), 0 otherwise.
//   nailsalon --autoplay [--headless] [--screenshot-dir DIR] [--gallery-dir DIR] [--seed N]
//             [--variant 0|1|2]
// plays the road of one hand by touches (see scenes/autoplay.h), printing one line per
// checkpoint; exits 0 only when every checkpoint is reached. It always starts from fresh settings
// (a new folder beside the screenshots) so the first-launch popups appear; photos go into the
// gallery folder. With --headless it renders off-screen, so the photos are real pictures.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/engine.h"
#include "platform/render/png_codec.h"
#include "scenes/autoplay.h"
#include "scenes/check_content.h"
#include "scenes/scene_builders.h"
#if SALON_HAVE_SDL
#include "platform/backend/sdl/desktop_loop.h"
#include "platform/backend/sdl/desktop_services.h"
#include "platform/backend/sdl/sdl_backend.h"
#endif

namespace {

struct Options {
  bool headless = false;
  bool checkContent = false;
  bool autoplay = false;
  std::filesystem::path galleryDir;
  std::uint32_t seed = 1;
  int variant = -1;
  std::uint64_t frames = 0;
  std::set<std::uint64_t> screenshotFrames;
  std::filesystem::path screenshotDir = ".";
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--check-content") {
      o.checkContent = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--gallery-dir" && hasValue) {
      o.galleryDir = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      o.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--variant" && hasValue) {
      o.variant = std::atoi(argv[++i]);
    } else if (arg == "--frames" && hasValue) {
      o.frames = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--screenshot-frames" && hasValue) {
      for (char* p = argv[++i]; *p;) {
        char* end = nullptr;
        const unsigned long long n = std::strtoull(p, &end, 10);
        if (end == p) return false;
        o.screenshotFrames.insert(n);
        p = *end == ',' ? end + 1 : end;
      }
    } else if (arg == "--screenshot-dir" && hasValue) {
      o.screenshotDir = argv[++i];
    } else {
      std::fprintf(stderr, "unknown or incomplete option: %s\n", arg.c_str());
      return false;
    }
  }
  return true;
}

// Saves the frame just rendered when it is one of the chosen frames.
void maybeScreenshot(eng::Engine& engine, const Options& o) {
  const std::uint64_t frame = engine.frameCount();
  if (o.screenshotFrames.count(frame) == 0) return;
  std::error_code ec;
  std::filesystem::create_directories(o.screenshotDir, ec);
  const auto file = o.screenshotDir / ("frame_" + std::to_string(frame) + ".png");
  if (eng::writePngFile(engine.captureScreen(), file)) eng::Log::info("Saved " + file.string());
}

int runHeadless(const Options& o) {
  eng::Engine engine;
  content::registerGameScenes(engine);
  engine.startScene(0);
  const std::uint64_t frames = o.frames > 0 ? o.frames : 120;
  for (std::uint64_t i = 0; i < frames && !engine.quitRequested(); ++i) {
    engine.step(1.0f / 60.0f);
    maybeScreenshot(engine, o);
  }
  return 0;
}

// Points the settings at a new, empty folder and the gallery at the chosen one, before the
// services are made.
void prepareAutoplayFolders(const Options& o) {
  // Absolute paths: a relative configuration folder is ignored by the settings store.
  std::error_code ec;
  const auto config = std::filesystem::absolute(o.screenshotDir / "autoplay-settings", ec);
  std::filesystem::remove_all(config, ec);
  std::filesystem::create_directories(config, ec);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  if (!o.galleryDir.empty()) {
    const auto gallery = std::filesystem::absolute(o.galleryDir, ec);
    std::filesystem::create_directories(gallery, ec);
    setenv("SALON_GALLERY_DIR", gallery.c_str(), 1);
  }
}

int runAutoplay(const Options& o) {
  prepareAutoplayFolders(o);
  content::AutoplayOptions play;
  play.screenshotDir = o.screenshotDir;
  play.seed = o.seed;
  play.variant = o.variant;
  play.report = &std::cout;
#if SALON_HAVE_SDL
  if (o.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto backend = eng::sdl::SdlBackend::create();
  if (!backend) {
    std::fprintf(stderr, "autoplay: no window could be opened (try --headless)\n");
    return 1;
  }
  eng::Engine engine(std::move(backend), eng::sdl::makeDesktopServices());
#else
  eng::Engine engine(nullptr, eng::makeHeadlessServices(std::make_unique<eng::FileSettingsStorage>(
                                  eng::FileSettingsStorage::defaultPath())));
#endif
  content::registerGameScenes(engine);
  return content::runAutoplay(engine, play);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pictures, photos and their PNG files are buffers of a few megabytes that live for one scene
  // or one photo. A fixed threshold keeps each in its own mapping, handed back to the system when
  // freed; glibc's default raises the threshold after the first such free and then keeps the
  // freed megabytes in the heap for good.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  Options o;
  if (!parse(argc, argv, o)) return 2;
  if (o.checkContent) return content::checkContent({content::registerGameScenes}, std::cout);
  if (o.autoplay) return runAutoplay(o);
#if SALON_HAVE_SDL
  if (!o.headless) {
    auto backend = eng::sdl::SdlBackend::create();
    if (!backend) {
      std::fprintf(stderr, "no window: run with --headless, or SDL_VIDEODRIVER=offscreen\n");
      return 1;
    }
    eng::sdl::SdlBackend& sdl = *backend;
    eng::Engine engine(std::move(backend), eng::sdl::makeDesktopServices());
    content::registerGameScenes(engine);
    engine.startScene(0);
    eng::sdl::LoopOptions loop;
    loop.maxFrames = o.frames;
    loop.fixedStep = o.frames > 0;
    loop.afterFrame = [&](eng::Engine& e) { maybeScreenshot(e, o); };
    eng::sdl::runDesktopLoop(engine, sdl, loop);
    return 0;
  }
#endif
  return runHeadless(o);
}
