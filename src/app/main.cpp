// The game binary. It opens the desktop window when built with SDL, or runs without one
// (--headless, the null backend), and can save chosen frames as PNG files. `nailsalon --help`
// lists every option (app/options.cpp).
//   nailsalon --check-content
// builds every scene on the null backend, runs each for 300 frames and exits with 1 when anything
// logged a warning or an error (listed on stdout), 0 otherwise.
//   nailsalon --autoplay [--hands N] [--headless] [--screenshot-dir DIR] [--gallery-dir DIR] ...
// plays the road of a hand by touches, N times in one run (see scenes/autoplay.h), printing one
// line per checkpoint; exits 0 only when every checkpoint of every hand is reached. It always
// starts from fresh settings (a new temporary folder) so the first-launch popups appear; photos
// go into the gallery folder, a fresh temporary one unless --gallery-dir names one. With
// --headless it renders off-screen, so the photos are real pictures.
// A bad option or value prints the reason and the usage and exits with 2.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include "app/app_messages.h"
#include "app/desktop_places.h"
#include "app/options.h"
#include "platform/engine.h"
#include "platform/render/png_codec.h"
#include "scenes/autoplay.h"
#include "scenes/check_content.h"
#include "scenes/scene_builders.h"
#if SALON_HAVE_SDL
#include "platform/backend/null/headless_engine.h"
#include "platform/backend/sdl/desktop_loop.h"
#include "platform/backend/sdl/desktop_services.h"
#include "platform/backend/sdl/sdl_backend.h"
#endif

namespace {

using app::Options;

// Saves the frame just rendered when it is one of the chosen frames.
void maybeScreenshot(eng::Engine& engine, const Options& o) {
  const std::uint64_t frame = engine.frameCount();
  if (o.screenshotDir.empty() || o.screenshotFrames.count(frame) == 0) return;
  std::error_code ec;
  std::filesystem::create_directories(o.screenshotDir, ec);
  const auto file = o.screenshotDir / ("frame_" + std::to_string(frame) + ".png");
  if (eng::writePngFile(engine.captureScreen(), file))
    eng::Log::info(msg::ScreenshotSaved, {file.string()});
}

// The game's generator: a new reference draw on every launch, or the one --seed names.
std::uint32_t launchSeed(const Options& o) {
  return o.seedGiven ? o.seed : eng::Random::entropySeed();
}

int runHeadless(const Options& o) {
  eng::HeadlessEngine engine;
  engine.random().seed(launchSeed(o));
  content::registerGameScenes(engine);
  engine.startScene(0);
  const std::uint64_t frames = o.frames > 0 ? o.frames : 120;
  for (std::uint64_t i = 0; i < frames && !engine.quitRequested(); ++i) {
    engine.step(1.0f / 60.0f);
    maybeScreenshot(engine, o);
  }
  return 0;
}

#if SALON_HAVE_SDL
// The window as the options ask; the size only when --window gave one (the default fits the
// screen).
eng::sdl::WindowOptions windowOptions(const Options& o) {
  eng::sdl::WindowOptions window;
  if (o.windowWidth > 0) {
    window.width = o.windowWidth;
    window.height = o.windowHeight;
  }
  window.fullscreen = o.fullscreen;
  return window;
}
#endif

// A new private folder under the system's temporary folder, removed with all it holds when the
// run ends; empty when none could be made.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "nailsalon-autoplay-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Resident memory of this process in kilobytes, from /proc; 0 where it cannot be read.
long residentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int runAutoplay(const Options& o) {
  // Fresh settings every run, and a fresh gallery unless one is named.
  TemporaryFolder scratch;
  if (scratch.path().empty()) {
    std::fprintf(stderr, "autoplay: no temporary folder could be made\n");
    return 1;
  }
  std::error_code ec;
  eng::ServicePlaces places;
  places.gameName = app::kGameName;
  places.settingsFile = app::settingsFileUnder(scratch.path() / "settings");
  places.galleryRoot = o.galleryDir.empty() ? scratch.path() / "gallery"
                                            : std::filesystem::absolute(o.galleryDir, ec);
  std::filesystem::create_directories(places.galleryRoot, ec);

  content::AutoplayOptions play;
  play.screenshotDir = o.screenshotDir;
  play.seed = o.seed;
  play.variant = o.variant;
  play.hands = o.hands;
  play.report = &std::cout;
  play.afterHand = [](int hand) {
    std::cout << "autoplay: hand " << hand << " done, resident memory " << residentKilobytes()
              << " KB" << std::endl;
  };
#if SALON_HAVE_SDL
  if (o.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto backend = eng::sdl::SdlBackend::create(windowOptions(o));
  if (!backend) {
    std::fprintf(stderr, "autoplay: no window could be opened (try --headless)\n");
    return 1;
  }
  eng::Engine engine(std::move(backend), eng::sdl::makeDesktopServices(places));
#else
  eng::HeadlessEngine engine(eng::makeHeadlessServices(
      std::make_unique<eng::FileSettingsStorage>(places.settingsFile), places.gameName));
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
  std::string error;
  switch (app::parseOptions(argc, argv, o, error)) {
    case app::ParseResult::Help:
      std::cout << app::usage();
      return 0;
    case app::ParseResult::Error:
      std::cerr << "nailsalon: " << error << "\n" << app::usage();
      return 2;
    case app::ParseResult::Run:
      break;
  }
  if (o.checkContent) return content::checkContent({content::registerGameScenes}, std::cout);
  if (o.autoplay) return runAutoplay(o);
#if SALON_HAVE_SDL
  if (!o.headless) {
    auto backend = eng::sdl::SdlBackend::create(windowOptions(o));
    if (!backend) {
      std::fprintf(stderr, "no window: run with --headless, or SDL_VIDEODRIVER=offscreen\n");
      return 1;
    }
    eng::sdl::SdlBackend& sdl = *backend;
    eng::Engine engine(std::move(backend), eng::sdl::makeDesktopServices(app::desktopPlaces()));
    engine.random().seed(launchSeed(o));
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
