// The page's test hook (window.salonTest, set up by the page) reads the running game through
// these functions, for end-to-end tests and nothing else: the current scene number, the frame
// count, the log lines, where a named object is on the page and whether the player can see and
// touch it, and the numbers the game exposes by name (the salon level's stage). Texts come back as
// JSON in a buffer that stays valid until the next call.

#include <emscripten.h>

#include <limits>
#include <string>

#include "platform/backend/web/hook_json.h"
#include "platform/backend/web/object_rect.h"
#include "platform/backend/web/web_app.h"
#include "platform/backend/web/web_backend.h"
#include "platform/engine/engine.h"

namespace {
std::string reply;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int salon_test_scene() {
  const eng::Engine* e = eng::web::runningEngine();
  return e ? e->currentScene() : -1;
}

EMSCRIPTEN_KEEPALIVE double salon_test_frames() {
  const eng::Engine* e = eng::web::runningEngine();
  return e ? static_cast<double>(e->frameCount()) : 0;
}

// The log lines from index `from` on.
EMSCRIPTEN_KEEPALIVE const char* salon_test_log(int from) {
  reply = eng::web::logLinesJson(eng::Log::lines(), from < 0 ? 0 : static_cast<std::size_t>(from));
  return reply.c_str();
}

// The rectangle of the first active object named `name`, in CSS pixels from the canvas's
// top-left corner; null when there is none.
EMSCRIPTEN_KEEPALIVE const char* salon_test_rect(const char* name) {
  eng::Engine* e = eng::web::runningEngine();
  std::optional<eng::web::CssRect> css;
  if (e && name) {
    if (const std::optional<eng::Rect> r = eng::web::objectScreenRect(*e, name)) {
      css = static_cast<eng::web::WebBackend&>(e->backend()).geometry().toCss(*r);
    }
  }
  reply = eng::web::rectJson(css);
  return reply.c_str();
}

// Whether the first active object named `name` is shown, interactable and inside the visible
// area, with its rectangle in CSS pixels (objectJson).
EMSCRIPTEN_KEEPALIVE const char* salon_test_object(const char* name) {
  eng::Engine* e = eng::web::runningEngine();
  eng::web::ObjectState state;
  if (e && name) state = eng::web::objectState(*e, name);
  std::optional<eng::web::CssRect> css;
  if (e && state.rect) {
    css = static_cast<eng::web::WebBackend&>(e->backend()).geometry().toCss(*state.rect);
  }
  reply = eng::web::objectJson(state.shown, state.interactable, state.visible, css);
  return reply.c_str();
}

// A number the game exposes under `name`; NaN when none.
EMSCRIPTEN_KEEPALIVE double salon_test_value(const char* name) {
  return name ? eng::web::testValue(name) : std::numeric_limits<double>::quiet_NaN();
}

}  // extern "C"
