#pragma once
// The browser backend: the page's canvas with a WebGL2 context drawn by the shared GLES 3
// renderer, page events as the engine's raw input, and the shared OpenAL audio (Web Audio).
//   - The canvas holds round(CSS size × pixel ratio) pixels and follows the page's size; the
//     ratio is the device's own while the frame rate holds, else 2 (PixelRatioPolicy).
//   - While the page is hidden the backend reports itself suspended: the loop steps no game time
//     and every sound is held until the page is shown again.
//   - When the browser takes the WebGL context away nothing is drawn (camera renders come back
//     empty); when it gives it back the renderer is built again and every texture is uploaded
//     again from its CPU copy.
//   - The game's art is drawn from SVG by the browser (SvgRasterizer, installed as the engine's
//     picture rasterizer for the backend's life); while pictures a scene asked for are still
//     being drawn, no frame is drawn and the canvas keeps showing the last one.
//   - The audio output opens after the first frame is drawn (it is slow to open, and the loading
//     screen should go first). It is unlocked by the player's first touch, click or key; the
//     input of that touch waits (at most half a second) until the output runs, so the sound it
//     makes is heard (see page_bridge.h).

#include <memory>
#include <string>

#include <emscripten/html5.h>

#include "platform/backend/gles/gles_renderer.h"
#include "platform/backend/openal/openal_audio.h"
#include "platform/backend/web/page_input.h"
#include "platform/backend/web/pixel_ratio_policy.h"
#include "platform/backend/web/svg_rasterizer.h"
#include "platform/engine/backend.h"

namespace eng::web {

class WebBackend final : public Backend {
 public:
  // The backend on the canvas matching `selector`; null (logged) when the browser gives no WebGL2
  // context. At most one backend exists at a time (the page's events go to it).
  static std::unique_ptr<WebBackend> create(std::string selector = "#canvas");
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  int screenWidth() const override { return input_.geometry().pixelWidth; }
  int screenHeight() const override { return input_.geometry().pixelHeight; }
  // One CSS pixel is one density-independent pixel.
  float screenDpi() const override {
    return static_cast<float>(160.0 * input_.geometry().pixelRatio());
  }
  void pollEvents(Engine& engine, Input& input) override;
  void render(Engine& engine) override;
  Image renderCamera(Engine& engine, Camera& camera, int width, int height) override;
  Image readScreen(Engine& engine) override;
  void syncAudio(Engine& engine) override;
  bool suspended() const override { return hidden_; }

  const CanvasGeometry& geometry() const { return input_.geometry(); }
  bool contextLost() const { return !renderer_; }
  SvgRasterizer& rasterizer() { return rasterizer_; }
  // True once a frame has been drawn on the canvas.
  bool drewAFrame() const { return framesDrawn_; }

 private:
  WebBackend(std::string selector, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
  void registerCallbacks();
  void updateGeometry();
  void setHidden(bool hidden);
  void loseContext();
  void restoreContext();
  std::vector<PageTouch> changedTouches(const EmscriptenTouchEvent& e) const;

  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static EM_BOOL onResize(int type, const EmscriptenUiEvent* e, void* self);
  static EM_BOOL onVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
  static EM_BOOL onContextLost(int type, const void* reserved, void* self);
  static EM_BOOL onContextRestored(int type, const void* reserved, void* self);
  static void onBack();

  std::string selector_;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
  std::unique_ptr<gles::GlesRenderer> renderer_;
  std::unique_ptr<openal::OpenAlAudio> audio_;
  PageInput input_;
  SvgRasterizer rasterizer_;
  PixelRatioPolicy ratioPolicy_;
  double devicePixelRatio_ = 1;
  double canvasLeft_ = 0, canvasTop_ = 0;
  bool geometryDirty_ = true;
  bool hidden_ = false;
  bool framesDrawn_ = false;
};

}  // namespace eng::web
