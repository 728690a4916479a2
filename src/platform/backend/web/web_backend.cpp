/*
 * Ties one canvas to the engine: page events go into input_ and change a few flags, and the
 * engine's calls act on them later. create() obtains the WebGL2 context first, then the
 * constructor builds the renderer, measures the canvas and registers the callbacks, which get the
 * backend back through their user pointer. A null renderer_ stands for a lost context, and the
 * drawing methods test it. pollEvents() applies a pending geometry change and hands the input
 * over, render() draws, and syncAudio() opens the sound only after render() has drawn once.
 */
#include "platform/backend/web/web_backend.h"

#include <emscripten.h>

#include "platform/backend/web/page_bridge.h"
#include "platform/backend/web/web_messages.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace eng::web {

namespace {
// The back guard reaches the input of the one live backend.
PageInput* livePageInput = nullptr;
}  // namespace

// The context is made before the object, so a browser without WebGL2 yields null and no callback
// is ever registered.
std::unique_ptr<WebBackend> WebBackend::create(std::string selector) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_FALSE;
  attrs.stencil = EM_FALSE;
  // The renderer draws into its own target and blits it to the canvas, which must not be
  // multisampled for the blit.
  attrs.antialias = EM_FALSE;
  attrs.preserveDrawingBuffer = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector.c_str(), &attrs);
  // Emscripten reports failure as zero or a negative result code, so only a positive value is a
  // context handle.
  if (context <= 0) {
    Log::error(msg::NoWebGl2Context, {selector});
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach.
  return std::unique_ptr<WebBackend>(new WebBackend(std::move(selector), context));
}

// The rasterizer gets a function rather than a number, so it reads the canvas width of the moment
// it asks. input_ is declared before rasterizer_ and therefore outlives it.
WebBackend::WebBackend(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : selector_(std::move(selector)),
      context_(context),
      rasterizer_([this] { return input_.geometry().pixelWidth; }) {
  setPictureRasterizer(&rasterizer_);
  // GL calls go to the current context, so this one has to be current before the renderer is
  // built.
  emscripten_webgl_make_context_current(context_);
  renderer_ = std::make_unique<gles::GlesRenderer>();
  updateGeometry();
  // The visibility event reports changes only; a page opened in a background tab has to be asked
  // for its state here.
  EmscriptenVisibilityChangeEvent visibility;
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) {
    hidden_ = visibility.hidden;
  }
  livePageInput = &input_;
  registerCallbacks();
  page::installAudioUnlock();
  page::installBackGuard(&WebBackend::onBack);
}

// Passing null removes each handler set in registerCallbacks(), with the same targets; a handler
// left behind would be called with a pointer to a destroyed backend. A callback added there needs
// its line here.
WebBackend::~WebBackend() {
  const char* c = selector_.c_str();
  emscripten_set_touchstart_callback(c, nullptr, true, nullptr);
  emscripten_set_touchmove_callback(c, nullptr, true, nullptr);
  emscripten_set_touchend_callback(c, nullptr, true, nullptr);
  emscripten_set_touchcancel_callback(c, nullptr, true, nullptr);
  emscripten_set_mousedown_callback(c, nullptr, true, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
  emscripten_set_webglcontextlost_callback(c, nullptr, false, nullptr);
  emscripten_set_webglcontextrestored_callback(c, nullptr, false, nullptr);
  if (livePageInput == &input_) livePageInput = nullptr;
  if (pictureRasterizer() == &rasterizer_) setPictureRasterizer(nullptr);
  // The renderer goes while its context still exists and is current, so that its GL clean-up
  // reaches the right context. After a context loss renderer_ is already null and the reset does
  // nothing.
  emscripten_webgl_make_context_current(context_);
  renderer_.reset();
  emscripten_webgl_destroy_context(context_);
}

void WebBackend::registerCallbacks() {
  const char* c = selector_.c_str();
  emscripten_set_touchstart_callback(c, this, true, &WebBackend::onTouch);
  emscripten_set_touchmove_callback(c, this, true, &WebBackend::onTouch);
  emscripten_set_touchend_callback(c, this, true, &WebBackend::onTouch);
  emscripten_set_touchcancel_callback(c, this, true, &WebBackend::onTouch);
  emscripten_set_mousedown_callback(c, this, true, &WebBackend::onMouse);
  // Moves and releases are followed on the whole window, so a drag that leaves the canvas ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                    &WebBackend::onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebBackend::onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, &WebBackend::onKey);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                 &WebBackend::onResize);
  emscripten_set_visibilitychange_callback(this, false, &WebBackend::onVisibility);
  emscripten_set_webglcontextlost_callback(c, this, false, &WebBackend::onContextLost);
  emscripten_set_webglcontextrestored_callback(c, this, false, &WebBackend::onContextRestored);
}

// Measures the canvas again and sets its pixel size. A box of 400 × 300 CSS pixels at ratio 2
// gives 800 × 600 canvas pixels. The ratio comes from the policy, which may choose another than
// the device's own.
void WebBackend::updateGeometry() {
  const page::CanvasBox box = page::canvasBox(selector_);
  canvasLeft_ = box.left;
  canvasTop_ = box.top;
  devicePixelRatio_ = box.devicePixelRatio;
  const CanvasGeometry g =
      CanvasGeometry::fromCss(box.width, box.height, ratioPolicy_.ratioFor(devicePixelRatio_));
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(selector_.c_str(), &w, &h);
  // Setting a canvas's size clears it even when the size is the same, so it is set only on a real
  // change.
  if (w != g.pixelWidth || h != g.pixelHeight) {
    emscripten_set_canvas_element_size(selector_.c_str(), g.pixelWidth, g.pixelHeight);
  }
  input_.setGeometry(g);
  geometryDirty_ = false;
}

// The event also lists fingers that did not change, and these are skipped so that one finger's
// release does not end the others. Positions become relative to the canvas: clientX 130 with the
// canvas's left edge at 30 gives 100.
std::vector<PageTouch> WebBackend::changedTouches(const EmscriptenTouchEvent& e) const {
  std::vector<PageTouch> out;
  for (int i = 0; i < e.numTouches; ++i) {
    const EmscriptenTouchPoint& t = e.touches[i];
    if (!t.isChanged) continue;
    out.push_back({t.identifier, t.clientX - canvasLeft_, t.clientY - canvasTop_});
  }
  return out;
}

EM_BOOL WebBackend::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  const std::vector<PageTouch> changed = b.changedTouches(*e);
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      b.input_.touchesStarted(changed);
      break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      b.input_.touchesMoved(changed);
      break;
    default:  // end and cancel
      b.input_.touchesEnded(changed);
      break;
  }
  // Handled here: the browser must neither scroll nor make mouse events up from the touch.
  return EM_TRUE;
}

// Moves and releases come from the whole window, so x and y may be negative or past the canvas's
// edge: clientX 10 with the left edge at 30 gives -20. Only the press is consumed; the others keep
// their default action in the page.
EM_BOOL WebBackend::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  const double x = e->clientX - b.canvasLeft_, y = e->clientY - b.canvasTop_;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      b.input_.mouseDown(e->button, x, y);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      b.input_.mouseUp(e->button, x, y);
      return EM_FALSE;
    default:
      b.input_.mouseMoved(x, y);
      return EM_FALSE;
  }
}

// The key's default action in the browser is suppressed only when the input reports that it used
// the key.
EM_BOOL WebBackend::onKey(int, const EmscriptenKeyboardEvent* e, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  return b.input_.keyDown(e->key, e->repeat) ? EM_TRUE : EM_FALSE;
}

// Only marks the geometry as stale. However many resize events arrive between two polls, the
// canvas is measured once, in pollEvents().
EM_BOOL WebBackend::onResize(int, const EmscriptenUiEvent*, void* self) {
  static_cast<WebBackend*>(self)->geometryDirty_ = true;
  return EM_FALSE;
}

EM_BOOL WebBackend::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  static_cast<WebBackend*>(self)->setHidden(e->hidden);
  return EM_FALSE;
}

EM_BOOL WebBackend::onContextLost(int, const void*, void* self) {
  static_cast<WebBackend*>(self)->loseContext();
  return EM_TRUE;  // tells the browser the page will take the context back
}

EM_BOOL WebBackend::onContextRestored(int, const void*, void* self) {
  static_cast<WebBackend*>(self)->restoreContext();
  return EM_TRUE;
}

// The back guard passes no user pointer, so the input is found through livePageInput; once the
// backend is gone the gesture does nothing.
void WebBackend::onBack() {
  if (livePageInput) livePageInput->backGesture();
}

// A repeated report of the same state changes nothing. The audio may not be open yet; syncAudio()
// then hands it the current state when it opens.
void WebBackend::setHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  ratioPolicy_.gap();
  if (audio_) audio_->setSuspended(hidden);
}

// The context handle is kept, because restoreContext() makes the same one current again.
void WebBackend::loseContext() {
  Log::warning(msg::WebGlContextLost);
  // Every GL call on a lost context does nothing, so the old GL objects are let go now.
  renderer_.reset();
}

// GL objects do not survive a context loss, so a new renderer is built instead of reviving the old
// one.
void WebBackend::restoreContext() {
  emscripten_webgl_make_context_current(context_);
  renderer_ = std::make_unique<gles::GlesRenderer>();
  Log::info(msg::WebGlContextRestored);
}

// Geometry comes first, so the input is drained with the current canvas size. While the audio
// output is starting, events stay in input_ and are handed over by a later call.
void WebBackend::pollEvents(Engine&, Input& input) {
  if (geometryDirty_) updateGeometry();
  if (!page::audioStarting()) input_.drainInto(input);
}

void WebBackend::render(Engine& engine) {
  // A scene shows once all its pictures are drawn; until then the canvas keeps the last frame.
  if (!renderer_ || rasterizer_.busy()) {
    ratioPolicy_.gap();
    return;
  }
  emscripten_webgl_make_context_current(context_);
  renderer_->renderFrame(engine, screenWidth(), screenHeight(), 0);
  // This flag lets syncAudio() open the output, and through drewAFrame() it tells the page loop
  // that the first frame is up.
  framesDrawn_ = true;
  // A changed ratio is only noted here: resizing now would clear the frame just drawn.
  // pollEvents() applies it.
  if (ratioPolicy_.frameDrawn(emscripten_get_now(), devicePixelRatio_)) geometryDirty_ = true;
}

Image WebBackend::renderCamera(Engine& engine, Camera& camera, int width, int height) {
  if (!renderer_) return Image{};
  emscripten_webgl_make_context_current(context_);
  return renderer_->renderCamera(engine, camera, width, height);
}

// Without a renderer the result is opaque black at full screen size, whereas renderCamera()
// returns an empty image.
Image WebBackend::readScreen(Engine&) {
  if (!renderer_) return Image::filled(screenWidth(), screenHeight(), {0, 0, 0, 255});
  emscripten_webgl_make_context_current(context_);
  return renderer_->readFrame(screenWidth(), screenHeight());
}

void WebBackend::syncAudio(Engine& engine) {
  if (!audio_) {
    // Opening the audio output takes a good part of a tenth of a second; it waits until the
    // first frame is on the screen. Sounds the game started meanwhile begin then.
    if (!framesDrawn_) return;
    // The page may have been hidden before the output existed, when setHidden() had nothing to
    // suspend, so the state is passed on at once.
    audio_ = std::make_unique<openal::OpenAlAudio>();
    audio_->setSuspended(hidden_);
  }
  audio_->sync(engine);
}

}  // namespace eng::web
