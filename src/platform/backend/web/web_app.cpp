#include "platform/backend/web/web_app.h"

#include <limits>
#include <map>

#include <emscripten.h>
#include <stb_image_write.h>

#include <memory>

#include "platform/backend/web/browser_device.h"
#include "platform/backend/web/frame_timer.h"
#include "platform/backend/web/page_bridge.h"
#include "platform/backend/web/svg_rasterizer.h"
#include "platform/backend/web/web_backend.h"
#include "platform/backend/web/web_services.h"
#include "platform/engine/engine.h"
#include "platform/render/png_codec.h"

namespace eng::web {

namespace {

struct Game {
  std::unique_ptr<Engine> engine;
  WebBackend* backend = nullptr;
  BrowserDevice* device = nullptr;
  FrameTimer timer;
  bool firstFrameShown = false;
};

// How long the first frame may spend drawing the first scene's pictures, ms.
constexpr double kFirstSceneBudgetMs = 1000;

// The page owns the game for its whole life: it is never torn down.
Game* game = nullptr;

// The first PNG encode runs in the browser's slow first tier and takes most of a second; a
// small one done early keeps the first photo from stalling the game.
void warmUpPngEncoder(void*) {
  std::vector<std::uint8_t> png;
  encodePng(Image::filled(64, 64, {255, 255, 255, 255}), png);
}

void frame() {
  Game& g = *game;
  if (g.backend->suspended()) {
    g.timer.restart();
    return;
  }
  // While the pictures of a new scene are being drawn, the frame draws a slice of them instead
  // and no game time passes: the scene starts when the player can see it.
  SvgRasterizer& raster = g.backend->rasterizer();
  if (raster.busy()) {
    // Before the first frame the page's own loading screen shows: no frame of the game to keep
    // smooth, so everything decoded is drawn at once.
    raster.work(g.firstFrameShown ? SvgRasterizer::kSliceMs : kFirstSceneBudgetMs);
    g.timer.restart();
    // The first scene shows in the frame that draws its last pictures; a later one in the next
    // frame, so that drawing and the scene's first frame (which uploads every picture) do not
    // add up to one long frame.
    if (raster.busy() || g.firstFrameShown) return;
  }
  g.engine->step(g.timer.tick(emscripten_get_now()));
  if (!g.firstFrameShown && g.backend->drewAFrame()) {
    g.firstFrameShown = true;
    page::firstFrameShown();
    emscripten_async_call(warmUpPngEncoder, nullptr, 0);
    // Where the page's data package puts the art (web/CMakeLists.txt).
    raster.decodeTheRest("/assets/art");
  }
  if (g.device->takeQuitRequest()) g.engine->loadScene(0);
}

}  // namespace

Engine* runningEngine() {
  return game ? game->engine.get() : nullptr;
}

namespace {
std::map<std::string, std::function<double()>>& testValues() {
  static std::map<std::string, std::function<double()>> values;
  return values;
}
}  // namespace

void exposeTestValue(const std::string& name, std::function<double()> read) {
  testValues()[name] = std::move(read);
}

double testValue(const std::string& name) {
  const auto it = testValues().find(name);
  return it != testValues().end() && it->second ? it->second()
                                                : std::numeric_limits<double>::quiet_NaN();
}

void runWebGame(const char* gameName, void (*registerScenes)(Engine&)) {
  // The "up" filter on every row encodes photos about twice as fast as choosing per row, for
  // slightly larger files.
  stbi_write_force_png_filter = 2;
  std::unique_ptr<WebBackend> backend = WebBackend::create();
  if (!backend) {
    page::showFatal("This browser cannot show the game: it has no WebGL2.");
    return;
  }
  game = new Game;
  game->backend = backend.get();
  ServiceSet services = makeWebServices(gameName);
  game->device = static_cast<BrowserDevice*>(services.device.get());
  game->engine = std::make_unique<Engine>(std::move(backend), std::move(services));
  // A new reference draw on every visit; the autoplay and the tests seed their own.
  game->engine->random().seed(Random::entropySeed());
  registerScenes(*game->engine);
  game->engine->startScene(0);
  emscripten_set_main_loop(frame, 0, false);
}

}  // namespace eng::web
