// Pointer input of the paint canvas: where the finger meets the nail, the strokes it paints, the
// line-mode preview, and the upload cadence.

#include <cmath>
#include <string>

#include "canvas/TavrinMasking.h"
#include "canvas/canvas_messages.h"
#include "canvas/kernels/line_walk.h"

using namespace canvas;

namespace {

int truncated(float v) {
  return kernels::truncateToInt(v);
}

}  // namespace

// The nearest hit on the paint layers, whichever canvas it belongs to, as a pixel position.
bool TavrinMasking::castFrom(eng::Vec2 screen, eng::Vec2& pixel) {
  const eng::Camera* camera = cam.get();
  if (camera == nullptr) return false;
  const auto found = engine().physics().raycast(camera->screenPointToRay(screen), paintLayerMask);
  if (!found) return false;
  hit = *found;
  pixel = {found->textureCoord.x * static_cast<float>(texWidth),
           found->textureCoord.y * static_cast<float>(texHeight)};
  return true;
}

eng::Vec2 TavrinMasking::mouseAim() const {
  const eng::Camera* camera = cam.get();
  if (isFollowObject && objectToFollow != nullptr && camera != nullptr) {
    return camera->worldToScreenPoint(objectToFollow->position()).xy();
  }
  return engine().input().pointerPosition();
}

// Without an event system nothing counts as over the UI.
bool TavrinMasking::pointerBlockedByUI() const {
  const eng::EventSystem* events = eventSystem.get();
  return events != nullptr && (events->isPointerOverUI() || events->selected() != nullptr);
}

int TavrinMasking::SnapToGrid(int val) const {
  if (gridSize == 0) return val;  // a canvas narrower than gridResolution pixels has no grid
  return gridSize * (val / gridSize);
}

// The frame's own stamp at a new position, by mode.
void TavrinMasking::paintAt(eng::Vec2 position) {
  const int x = truncated(position.x), y = truncated(position.y);
  switch (drawMode) {
    case DrawMode::ShapeLines:
      if (snapLinesToGrid) {
        DrawShapeLinePreview(SnapToGrid(x), SnapToGrid(y));
      } else {
        DrawShapeLinePreview(x, y);
      }
      break;
    case DrawMode::CustomBrush:
      DrawCustomBrush(x, y);
      break;
    case DrawMode::Default:
      DrawCircle(x, y);
      break;
    default:
      break;
  }
}

// The line that joins the previous position to the new one.
void TavrinMasking::joinStroke(eng::Vec2 from, eng::Vec2 to) {
  if (drawMode == DrawMode::Default) {
    DrawLine(from, to);
  } else if (drawMode == DrawMode::CustomBrush) {
    DrawLineWithBrush(from, to);
  }
}

void TavrinMasking::MousePaint() {
  if (pointerBlockedByUI()) return;
  const eng::Input& input = engine().input();
  eng::Vec2 position;
  if (input.pointerDown() && useLockArea && !castFrom(mouseAim(), position)) return;
  if (input.pointerHeld()) {
    if (!castFrom(mouseAim(), position)) {
      wentOutside = true;
      return;
    }
    pixelUVOld = pixelUV;
    pixelUV = position;
    if (wentOutside) {
      // Coming back onto the canvas starts a new segment instead of joining across the gap.
      pixelUVOld = pixelUV;
      wentOutside = false;
    }
    paintAt(pixelUV);
    textureNeedsUpdate = true;
  }
  if (input.pointerDown()) {
    if (!castFrom(mouseAim(), position)) return;
    pixelUVOld = pixelUV;  // the first frame of a stroke joins nothing
  }
  if (connectBrushStokes && textureNeedsUpdate) {
    joinStroke(pixelUVOld, pixelUV);
    pixelUVOld = pixelUV;
    textureNeedsUpdate = true;
  }
  if (input.pointerUp() && drawMode == DrawMode::ShapeLines) finishMouseLine();
}

// The committed line is a quarter brush longer than the preview at each end.
void TavrinMasking::finishMouseLine() {
  haveStartedLine = false;
  parkPreview();
  float dirX = pixelUV.x - static_cast<float>(firstClickX);
  float dirY = pixelUV.y - static_cast<float>(firstClickY);
  const float length = std::sqrt(dirX * dirX + dirY * dirY);
  if (length > 1e-5f) {
    dirX /= length;
    dirY /= length;
  } else {
    dirX = dirY = 0;
  }
  const float quarter = static_cast<float>(brushSize) * 0.25f;
  const int dx = truncated(dirX * quarter), dy = truncated(dirY * quarter);
  int endX = truncated(pixelUV.x) + dx, endY = truncated(pixelUV.y) + dy;
  if (snapLinesToGrid) {
    endX = SnapToGrid(endX);
    endY = SnapToGrid(endY);
  }
  DrawLine(firstClickX - dx, firstClickY - dy, endX, endY);
  textureNeedsUpdate = true;
}

void TavrinMasking::TouchPaint() {
  const eng::Input& input = engine().input();
  if (const eng::EventSystem* events = eventSystem.get()) {
    for (int t = 0; t < input.touchCount(); ++t) {
      if (events->isPointerOverUI(input.touch(t).fingerId)) return;
    }
    if (events->selected() != nullptr) return;
  }
  for (i = 0; i < input.touchCount(); ++i) {
    const eng::Touch current = input.touch(i);
    const int f = current.fingerId;
    if (f < 0 || f >= kFingerSlots) {
      if (!fingerWarned_) {
        eng::Log::warning(msg::TouchWithoutStrokeSlot, {f}, name());
        fingerWarned_ = true;
      }
      continue;
    }
    touch = current;
    const auto slot = static_cast<std::size_t>(f);
    const bool began = touch.phase == eng::TouchPhase::Began;
    eng::Vec2 position;
    if (began) {
      wasTouching = true;
      if (useLockArea) {
        if (!castFrom(touch.position, position)) {
          wentOutside = true;
          return;
        }
        pixelUVs[slot] = position;
        if (wentOutside) {
          pixelUVOlds[slot] = pixelUVs[slot];
          wentOutside = false;
        }
      }
    }
    if (began || touch.phase == eng::TouchPhase::Moved) {
      // A finger that slides off the canvas and back is joined across the gap.
      if (castFrom(touch.position, position)) {
        pixelUVOlds[slot] = pixelUVs[slot];
        pixelUVs[slot] = position;
        paintAt(pixelUVs[slot]);
        textureNeedsUpdate = true;
      }
    }
    if (began) pixelUVOlds[slot] = pixelUVs[slot];
    if (connectBrushStokes && textureNeedsUpdate) {
      joinStroke(pixelUVOlds[slot], pixelUVs[slot]);
      textureNeedsUpdate = true;
      pixelUVOlds[slot] = pixelUVs[slot];
    }
  }
  if (wasTouching && input.touchCount() == 0) {
    wasTouching = false;
    if (drawMode == DrawMode::ShapeLines) {
      parkPreview();
      haveStartedLine = false;
      const eng::Vec2 last = pixelUVs[static_cast<std::size_t>(touch.fingerId)];
      int endX = truncated(last.x), endY = truncated(last.y);
      if (snapLinesToGrid) {
        endX = SnapToGrid(endX);
        endY = SnapToGrid(endY);
      }
      DrawLine(firstClickX, firstClickY, endX, endY);
      textureNeedsUpdate = true;
    }
  }
}

void TavrinMasking::DrawShapeLinePreview(int x, int y) {
  const eng::Vec3 p = PixelToWorld(x, y);
  if (haveStartedLine) {
    if (lineRenderer != nullptr) lineRenderer->setPosition(1, p);
    if (previewLineCircleEnd != nullptr) previewLineCircleEnd->transform().setPosition(p);
    return;
  }
  haveStartedLine = true;
  firstClickX = x;
  firstClickY = y;
  if (lineRenderer != nullptr) lineRenderer->setPosition(0, p);
  if (previewLineCircleStart != nullptr) previewLineCircleStart->transform().setPosition(p);
}

// Measured from the world origin, so the preview lines up with a canvas placed there.
eng::Vec3 TavrinMasking::PixelToWorld(int x, int y) const {
  if (myRenderer == nullptr || texWidth == 0 || texHeight == 0) return {};
  const eng::Vec3 s = myRenderer->worldBounds().size;
  return {s.x * (static_cast<float>(x) / static_cast<float>(texWidth) - 0.5f),
          s.y * (static_cast<float>(y) / static_cast<float>(texHeight) - 0.5f), 0};
}

void TavrinMasking::uploadIfDue() {
  if (!textureNeedsUpdate) return;
  const float now = engine().time();
  if (!realTimeTexUpdate && !(now > nextTextureUpdate)) return;
  nextTextureUpdate = now + textureUpdateSpeed;
  UpdateTexture();
}
