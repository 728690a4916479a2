// Start-up, settings, enabling and release of the paint canvas.

#include "canvas/TavrinMasking.h"

#include <algorithm>
#include <string>

#include "canvas/canvas_messages.h"
#include "canvas/kernels/line_walk.h"
#include "canvas/kernels/pixel_ops.h"
#include "canvas/kernels/transparent_count.h"

using namespace canvas;

eng::Weak<eng::GameObject> TavrinMasking::masking_obj;
bool TavrinMasking::stopTouch = false;
float TavrinMasking::total_paint = 0;

namespace {

const eng::StaticReset resetStatics([] {
  TavrinMasking::masking_obj = {};
  TavrinMasking::stopTouch = false;
  TavrinMasking::total_paint = 0;
});

constexpr float kParked = 99999;
// Bounds only the provisional size. On the clear-image path the canvas takes the picture's own
// width and height without this limit.
constexpr int kLargestCanvas = 4096;

eng::Color toColor(eng::Color32 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace

// Camera and renderer are looked up first because StartupValidation reports on both. Validation
// precedes InitializeEverything because it repairs override settings that the sizing reads.
void TavrinMasking::onCreate() {
  stopTouch = false;
  cam = eng::Weak<eng::Camera>(engine().mainCamera());
  myRenderer = gameObject().getComponent<eng::MeshRenderer>();
  eng::GameObject* events = engine().find("EventSystem");
  if (events == nullptr) {
    eng::Log::error(msg::EventSystemMissing, name());
  } else {
    eventSystem = eng::Weak<eng::EventSystem>(events->getComponent<eng::EventSystem>());
  }
  StartupValidation();
  InitializeEverything();
}

// Reports problems without stopping start-up; only the override size and scaler are corrected.
// With overrideResolution on, a width of 9000 becomes 1 here and is then raised to 4 by the
// provisional sizing, while 5000 passes here and is cut to 4096 there.
void TavrinMasking::StartupValidation() {
  if (!cam) {
    eng::Log::error(msg::MainCameraNotFound, name());
  }
  if (myRenderer == nullptr || !myRenderer->material ||
      !myRenderer->material->hasProperty(targetTexture)) {
    eng::Log::error(msg::ShaderLacksProperty, {targetTexture}, name());
  }
  if (getAreaSize && (!useThreshold || !useMaskLayerOnly)) {
    eng::Log::warning(msg::AreaSizeNeedsMask, name());
  }
  if (paintLayerMask == 0) {
    eng::Log::warning(msg::PaintLayerMaskNothing, name());
  }
  if (!overrideResolution) return;
  if (overrideWidth < 0 || overrideWidth > 8192) {
    eng::Log::warning(msg::InvalidOverrideWidth, {overrideWidth}, name());
    overrideWidth = 1;
  }
  if (overrideHeight < 0 || overrideHeight > 8192) {
    eng::Log::warning(msg::InvalidOverrideHeight, {overrideHeight}, name());
    overrideHeight = 1;
  }
  if (resolutionScaler != 1) {
    eng::Log::warning(msg::ScalerWithOverride, name());
    resolutionScaler = 1;
  }
}

void TavrinMasking::InitializeEverything() {
  lineRenderer = gameObject().getComponent<eng::LineRenderer>();
  if (previewLineCircle != nullptr) {
    if (previewLineCircleStart == nullptr) previewLineCircleStart = &copyMarker(*previewLineCircle);
    if (previewLineCircleEnd == nullptr) previewLineCircleEnd = &copyMarker(*previewLineCircle);
  }
  parkPreview();
  UpdateLineModePreviewObjects();
  deriveBrushValues();
  // Repeated because deriveBrushValues may have clamped brushSize, which sets the preview's line
  // width and marker scale.
  UpdateLineModePreviewObjects();

  // The factor is 1/480, the inverse of BASE_HEIGHT: a screen 960 pixels high with scaleAdjust 1
  // doubles canvasSizeAdjust.
  const float screenScale =
      scaleAdjust * (static_cast<float>(engine().screenHeight()) * 0.0020833334f);
  canvasSizeAdjust = canvasSizeAdjust * screenScale;
  pixelUVs.fill(eng::Vec2{});
  pixelUVOlds.fill(eng::Vec2{});
  if (connectBrushStokes) {
    eng::Log::warning(msg::CustomMeshConnectsStrokes, name());
  }
  if (gameObject().getComponent<eng::MeshCollider>() == nullptr) {
    eng::Log::error(msg::MeshColliderMissing, name());
  }
  const eng::MeshFilter* filter = gameObject().getComponent<eng::MeshFilter>();
  if (filter == nullptr || !filter->mesh) {
    eng::Log::warning(msg::MeshMissing, name());
  }

  // The provisional size: fixed, or a share of the screen.
  if (overrideResolution) {
    if (overrideHeight < 0 || overrideHeight > kLargestCanvas || overrideWidth < 0 ||
        overrideWidth > kLargestCanvas) {
      eng::Log::error(msg::OverrideSizeClamped, name());
    }
    // Sizes 0 to 3 are raised to 4 without the error above, which reports only negative values and
    // values over 4096.
    texWidth = std::clamp(overrideWidth, 4, kLargestCanvas);
    texHeight = std::clamp(overrideHeight, 4, kLargestCanvas);
  } else {
    texWidth = kernels::truncateToInt(
        resolutionScaler * static_cast<float>(engine().screenWidth()) + canvasSizeAdjust.x);
    texHeight = kernels::truncateToInt(
        resolutionScaler * static_cast<float>(engine().screenHeight()) + canvasSizeAdjust.y);
    if (texWidth < 1 || texHeight < 1 || texWidth > kLargestCanvas || texHeight > kLargestCanvas) {
      eng::Log::error(msg::CanvasSizeClamped, {texWidth, texHeight}, name());
      texWidth = std::clamp(texWidth, 1, kLargestCanvas);
      texHeight = std::clamp(texHeight, 1, kLargestCanvas);
    }
  }

  // The clear-image path: the picture the material shows decides the size. Keep the source alive
  // while the previous drawing texture (which may be that very texture) is replaced.
  const eng::TexturePtr source =
      myRenderer && myRenderer->material ? myRenderer->material->texture(targetTexture) : nullptr;
  // Once usingClearingImage is set, a missing picture counts as an error; without the flag, a
  // material with no texture simply takes the plain path below.
  bool clearPath = source != nullptr || usingClearingImage;
  if (clearPath &&
      (!source || !source->readable() || source->width() <= 0 || source->height() <= 0)) {
    eng::Log::error(msg::NoClearImage, {source ? source->name() : "", targetTexture}, name());
    clearPath = false;
  }
  if (clearPath) {
    usingClearingImage = true;
    if (overrideResolution) {
      eng::Log::warning(msg::OverrideIgnoredForTexture, name());
    }
    texWidth = source->width();
    texHeight = source->height();
    // The texture must exist before allocateBuffers, because workSize returns 0 unless the texture
    // matches the buffer size, and the transparent count would then start at 0.
    recreateDrawingTexture(texWidth, texHeight);
    allocateBuffers(texWidth, texHeight);
    // The clear image keeps the picture; a picture read from its file lets its own CPU copy go
    // (nothing else reads it, and it can be read again).
    if (takeClearImage(*source)) source->releasePixels();
  } else {
    dropClearImage();
    recreateDrawingTexture(texWidth, texHeight);
    allocateBuffers(texWidth, texHeight);
  }
  if (myRenderer && myRenderer->material) {
    myRenderer->material->setTexture(targetTexture, drawingTexture);
  }
  drawingTexture->setFilter(filterMode);
  drawingTexture->setWrap(eng::WrapMode::Clamp);
  // The mask starts all zero, so the image brush may paint nowhere until entries get a first byte
  // of 1.
  if (useLockArea) lockMaskPixels.assign(workSize(), 0);
  // Cell size in pixels, rounded down: 1024 / 128 gives 8. A resolution of 0 gives 0 rather than a
  // division by zero.
  gridSize = gridResolution == 0 ? 0 : texWidth / gridResolution;
  // Comes after sizing because the brush margins are computed from the final texWidth and
  // texHeight.
  if (drawMode == DrawMode::CustomBrush) ReadCurrentCustomBrush();
  ClearImage(false);
  if (isInitialAlphaZero) ClearImageWithAlphaZero();
}

// Recomputes the values that depend on the radius: 24 gives a diameter of 48 and a square of 576.
// Negative sizes become 1 and sizes over the maximum become the maximum, both with a warning; 0
// passes unchanged.
void TavrinMasking::deriveBrushValues() {
  if (brushSize < 0 || brushSize > kernels::kMaxBrushRadius) {
    const int clamped = std::clamp(brushSize, 1, kernels::kMaxBrushRadius);
    eng::Log::warning(msg::BrushSizeOutOfRange, {brushSize, clamped}, name());
    brushSize = clamped;
  }
  brushSizeX1 = 2 * brushSize;
  brushSizeXbrushSize = brushSize * brushSize;
  brushSizeX4 = 4 * brushSize * brushSize;
  circle_.setRadius(brushSize);
  settled_.count = 0;
}

// Clamps before deriving, so deriveBrushValues finds nothing to warn about. A size of 30 gives
// brushSizeDiv4 7, so lines stamp every 8 steps.
void TavrinMasking::SetBrushSize(int newSize) {
  brushSize = std::clamp(newSize, 1, kernels::kMaxBrushRadius);
  deriveBrushValues();
  brushSizeDiv4 = brushSize >> 2;
  UpdateLineModePreviewObjects();
}

void TavrinMasking::SetPaintColor(eng::Color32 newColor) {
  paintColor = newColor;
  UpdateLineModePreviewObjects();
}

void TavrinMasking::SetDrawModeLine() {
  drawMode = DrawMode::ShapeLines;
}
void TavrinMasking::SetDrawModeBrush() {
  drawMode = DrawMode::Default;
}
void TavrinMasking::SetDrawModeFill() {
  drawMode = DrawMode::FloodFill;
}
void TavrinMasking::SetDrawModePattern() {
  drawMode = DrawMode::Pattern;
}
void TavrinMasking::SetDrawModeEraser() {
  drawMode = DrawMode::Eraser;
}

void TavrinMasking::SetDrawModeShapes() {
  drawMode = DrawMode::CustomBrush;
  ReadCurrentCustomBrush();
}

void TavrinMasking::UpdateLineModePreviewObjects() {
  const eng::Color color = toColor(paintColor);
  if (lineRenderer != nullptr) {
    lineRenderer->startColor = lineRenderer->endColor = color;
    // The width is the brush diameter divided by the scaler: radius 24 at a scaler of 0.5 gives
    // 96, and the marker scale below gives 38.4.
    lineRenderer->startWidth = lineRenderer->endWidth =
        static_cast<float>(brushSize) * 2 / resolutionScaler;
  }
  const float scale = static_cast<float>(brushSize) * 0.8f / resolutionScaler;
  for (eng::GameObject* marker : {previewLineCircleEnd, previewLineCircleStart}) {
    if (marker == nullptr) continue;
    if (auto* sprite = marker->getComponent<eng::SpriteRenderer>()) sprite->color = color;
    marker->transform().setLocalScale({scale, scale, scale});
  }
}

void TavrinMasking::parkPreview() {
  const eng::Vec3 parked{kParked, kParked, kParked};
  if (lineRenderer != nullptr) {
    lineRenderer->setPosition(0, parked);
    lineRenderer->setPosition(1, parked);
  }
  if (previewLineCircleStart != nullptr) previewLineCircleStart->transform().setPosition(parked);
  if (previewLineCircleEnd != nullptr) previewLineCircleEnd->transform().setPosition(parked);
}

// The engine has no general object copy; a marker is a sprite, so its copy takes the sprite,
// its placement and its layer.
eng::GameObject& TavrinMasking::copyMarker(eng::GameObject& marker) {
  eng::GameObject& copy = engine().createObject(marker.name() + "(Clone)", marker.parent());
  copy.setLayer(marker.layer());
  copy.transform().setLocalPosition(marker.transform().localPosition());
  copy.transform().setLocalEulerAngles(marker.transform().localEulerAngles());
  copy.transform().setLocalScale(marker.transform().localScale());
  if (const auto* sprite = marker.getComponent<eng::SpriteRenderer>()) {
    auto& s = copy.addComponent<eng::SpriteRenderer>();
    s.sprite = sprite->sprite;
    s.color = sprite->color;
    s.sortingOrder = sprite->sortingOrder;
    s.flipX = sprite->flipX;
    s.flipY = sprite->flipY;
  }
  return copy;
}

// The working buffer is the new drawing texture's pixels, transparent black as it is made.
void TavrinMasking::allocateBuffers(int width, int height) {
  // Negative sizes become 0. Four bytes make a pixel, so a 100 by 50 canvas has 20000 bytes and
  // starts with 5000 transparent pixels; all its rows are marked dirty so the next upload covers
  // the whole canvas.
  bufferWidth_ = std::max(width, 0);
  bufferHeight_ = std::max(height, 0);
  resetCount(static_cast<std::int64_t>(workSize() / 4));
  dirty_ = {0, bufferHeight_};
}

// drawingTexture is a public member and can be replaced, so its size is compared with the recorded
// buffer size; workPixels, workSize and pixels all depend on this test.
bool TavrinMasking::textureFits() const {
  return drawingTexture && drawingTexture->width() == bufferWidth_ &&
         drawingTexture->height() == bufferHeight_;
}

std::uint8_t* TavrinMasking::workPixels() {
  return textureFits() ? drawingTexture->paintPixels() : nullptr;
}

std::size_t TavrinMasking::workSize() const {
  if (!textureFits()) return 0;
  return static_cast<std::size_t>(bufferWidth_) * static_cast<std::size_t>(bufferHeight_) * 4;
}

const std::vector<std::uint8_t>& TavrinMasking::pixels() const {
  static const std::vector<std::uint8_t> none;
  return textureFits() ? drawingTexture->image().rgba : none;
}

void TavrinMasking::recreateDrawingTexture(int width, int height) {
  drawingTexture.reset();
  drawingTexture = std::make_shared<eng::Texture>(eng::TextureDesc{
      .width = width, .height = height, .filter = filterMode, .name = name() + " canvas"});
  // Point-sampled as the canvas requires; the stamps' hard edges are softened only on screen.
  drawingTexture->setSmoothEdges(true);
}

// Runs on each enabling and discards earlier painting. This method clears completed in the
// transparent branch alone, not when it resets to the picture.
void TavrinMasking::onEnable() {
  if (Enable_is) {
    ClearImageWithImage();
    TotalPainted = 34;
  } else {
    ClearImageWithAlphaZero();
    completed = false;
    TotalPainted = 94;
  }
}

void TavrinMasking::onFrame() {
  // Copied before input is handled, so it shows the value from before this frame's strokes, and it
  // is updated even while stopTouch is set. The upload step comes last so that it can include what
  // was just painted.
  total_paint = TotalPainted;
  if (stopTouch) return;
  if (enableTouch) {
    TouchPaint();
  } else {
    MousePaint();
  }
  uploadIfDue();
}

void TavrinMasking::onDestroy() {
  drawingTexture.reset();
  std::vector<std::uint8_t>().swap(lockMaskPixels);
  std::vector<std::uint8_t>().swap(clearPixels_);
  bufferWidth_ = bufferHeight_ = 0;
  dirty_.clear();
  resetCount(0);
}

// ---- bookkeeping shared by the painting operations

kernels::CanvasBuffers TavrinMasking::buffers() {
  std::uint8_t* work = workPixels();
  if (work == nullptr) return {0, 0, nullptr, nullptr, nullptr};
  const std::size_t bytes = workSize();
  // A lock mask or clear image whose byte count differs from the canvas is passed as null, so the
  // kernels are not handed a buffer of the wrong size.
  const bool lockFits = useLockArea && lockMaskPixels.size() == bytes;
  return {bufferWidth_, bufferHeight_, work,
          clearPixels_.size() == bytes ? clearPixels_.data() : nullptr,
          lockFits ? lockMaskPixels.data() : nullptr};
}

kernels::PaintAlpha TavrinMasking::brushAlpha() const {
  // Opaque paint means uncovering the picture, not writing 255; an alpha of 128 is written as 128.
  if (paintColor.a == 255) return {true, clearColor.a};  // reveal; no picture: clearColor's alpha
  return {false, paintColor.a};
}

// Also has a side effect: without listeners it marks the count as unknown. Painting methods that
// ignore the result still call it for that reason.
kernels::Count TavrinMasking::countMode() {
  if (OnPrecentageAlphaChange.empty()) {
    countKnown_ = false;  // nobody reads the count now; recount when a listener needs it
    return kernels::Count::Skipped;
  }
  return kernels::Count::Kept;
}

void TavrinMasking::changed(std::int64_t transparentDelta, std::int64_t rowBegin,
                            std::int64_t rowEnd) {
  // Cleared before the early return, so even a change outside the canvas forgets the settled
  // discs; DrawCircle records its own again afterwards.
  settled_.count = 0;
  transparent_ += transparentDelta;
  // Rows form a half-open range and are cut to the canvas: a stamp at y 5 with radius 24 reports
  // -19 to 29 and marks rows 0 to 28.
  rowBegin = std::max<std::int64_t>(rowBegin, 0);
  rowEnd = std::min<std::int64_t>(rowEnd, bufferHeight_);
  if (rowBegin >= rowEnd) return;
  dirty_.add(static_cast<int>(rowBegin), static_cast<int>(rowEnd));
}

void TavrinMasking::resetCount(std::int64_t transparent) {
  settled_.count = 0;  // every reset rewrites the whole buffer
  transparent_ = transparent;
  countKnown_ = true;
}
