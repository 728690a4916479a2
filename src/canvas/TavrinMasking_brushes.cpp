// The brushes of the paint canvas: the round stamp and its lines, the image brush and its lines,
// erasing back to the picture and single points. None of them uploads; the frame step does.

#include <algorithm>
#include <string>

#include "canvas/TavrinMasking.h"
#include "canvas/canvas_messages.h"
#include "canvas/kernels/brush_image_stamp.h"
#include "canvas/kernels/line_walk.h"
#include "canvas/kernels/pixel_ops.h"

using namespace canvas;

namespace {

kernels::PixelColor bytesOf(eng::Color32 c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace

void TavrinMasking::DrawCircle(int x, int y) {
  const kernels::Count count = countMode();
  const kernels::PaintAlpha alpha = brushAlpha();
  // Works on a copy because changed() zeroes settled_.count; the record is rebuilt from the copy
  // afterwards. Discs stamped with another alpha are not counted, since their pixels hold
  // something else.
  kernels::SettledDiscs settled = settled_;
  if (settledAlpha_.fromClear != alpha.fromClear || settledAlpha_.value != alpha.value) {
    settled.count = 0;
  }
  const std::int64_t delta = kernels::stampCircle(buffers(), circle_, x, y, alpha, count, settled);
  const int r = circle_.radius();
  changed(delta, static_cast<std::int64_t>(y) - r, static_cast<std::int64_t>(y) + r);
  // This stamp is the latest settled disc; the one before it stays settled too.
  settled_.disc[1] = settled.disc[0];
  settled_.disc[0] = {x, y};
  // With a count of 0 this gives 1, so the old disc moved into disc[1] is ignored.
  settled_.count = std::min(settled.count + 1, kernels::SettledDiscs::kMax);
  settledAlpha_ = alpha;
  // Comes last because completion can restore the picture inside this call; discs recorded after
  // that would claim pixels that no longer hold the stamp.
  CheckAlphaPrecentage();
}

// Each stamp is a full DrawCircle with its own coverage check, so a line can complete the canvas
// before its last stamp.
void TavrinMasking::DrawLine(int startX, int startY, int endX, int endY) {
  kernels::walkLine(startX, startY, endX, endY, brushSizeDiv4,
                    [this](int x, int y) { DrawCircle(x, y); });
}

void TavrinMasking::DrawLine(eng::Vec2 start, eng::Vec2 end) {
  DrawLine(kernels::truncateToInt(start.x), kernels::truncateToInt(start.y),
           kernels::truncateToInt(end.x), kernels::truncateToInt(end.y));
}

void TavrinMasking::DrawPatternCircle(int /*x*/, int /*y*/) {}

void TavrinMasking::ReadCurrentCustomBrush() {
  // Recorded before the checks, so ensureCustomBrush does not read a failing brush again on every
  // stamp, only once selectedBrush changes.
  brushReadFor_ = selectedBrush;
  customBrushBytes.clear();
  customBrushWidth = customBrushHeight = customBrushWidthHalf = 0;
  const bool indexed = selectedBrush >= 0 && selectedBrush < static_cast<int>(customBrushes.size());
  const eng::Texture* brush =
      indexed ? customBrushes[static_cast<std::size_t>(selectedBrush)].get() : nullptr;
  std::string problem;
  if (customBrushes.empty()) {
    problem = eng::formatLog(msg::CustomBrushesEmpty);
  } else if (brush == nullptr) {
    problem = eng::formatLog(msg::SelectedBrushMissing, {selectedBrush});
  } else if (!brush->readable() || brush->image().empty()) {
    problem = eng::formatLog(msg::CustomBrushUnreadable, {brush->name()});
  }
  if (!problem.empty()) {
    // One warning per run of failures: a successful read below arms it again.
    if (!brushWarned_) eng::Log::warning(problem, name());
    brushWarned_ = true;
    return;
  }
  brushWarned_ = false;
  customBrushWidth = brush->width();
  customBrushHeight = brush->height();
  // A copy, so later changes to the texture are not seen until the next read.
  customBrushBytes = brush->image().rgba;
  customBrushWidthHalf = static_cast<int>(static_cast<float>(customBrushWidth) * 0.5f);
  texWidthMinusCustomBrushWidth = texWidth - customBrushWidth;
  texHeightMinusCustomBrushHeight = texHeight - customBrushHeight;
}

// The brush image, read again when selectedBrush has changed since it was read.
bool TavrinMasking::ensureCustomBrush() {
  if (brushReadFor_ != selectedBrush) ReadCurrentCustomBrush();
  // The brush fields are public, so the byte count is checked too: 64 by 32 needs 8192 bytes. A
  // failed read leaves both sizes 0 and is refused here.
  return customBrushWidth > 0 && customBrushHeight > 0 &&
         customBrushBytes.size() == static_cast<std::size_t>(customBrushWidth) *
                                        static_cast<std::size_t>(customBrushHeight) * 4;
}

void TavrinMasking::DrawCustomBrush(int px, int py) {
  countMode();
  if (ensureCustomBrush()) {
    const kernels::BrushImage brush{customBrushWidth, customBrushHeight, customBrushBytes.data()};
    const std::int64_t delta = kernels::stampBrushImage(buffers(), brush, px, py, brushAlpha(),
                                                        brushAlphaStrength, useLockArea);
    // The corner is worked out here to learn which rows were touched: corner row 40 with height 32
    // marks rows 40 to 71.
    const kernels::BrushCorner corner = kernels::brushImageCorner(
        bufferWidth_, bufferHeight_, customBrushWidth, customBrushHeight, px, py);
    changed(delta, corner.y, static_cast<std::int64_t>(corner.y) + customBrushHeight);
  }
  CheckAlphaPrecentage();
}

void TavrinMasking::DrawLineWithBrush(eng::Vec2 start, eng::Vec2 end) {
  kernels::walkLine(kernels::truncateToInt(start.x), kernels::truncateToInt(start.y),
                    kernels::truncateToInt(end.x), kernels::truncateToInt(end.y), brushSizeDiv4,
                    [this](int x, int y) { DrawCustomBrush(x, y); });
}

// Unlike the brushes above, erasing does not call CheckAlphaPrecentage, so it does not complete
// the canvas by itself.
void TavrinMasking::EraseWithImage(int x, int y) {
  countMode();
  const std::int64_t delta = kernels::eraseCircle(buffers(), circle_, x, y, bytesOf(clearColor));
  const int r = circle_.radius();
  changed(delta, static_cast<std::int64_t>(y) - r, static_cast<std::int64_t>(y) + r);
}

// Passes all four bytes of paintColor as they are; an alpha of 255 does not select the reveal rule
// here.
void TavrinMasking::DrawPoint(int x, int y) {
  countMode();
  changed(kernels::writePixel(buffers(), x, y, bytesOf(paintColor)), y,
          static_cast<std::int64_t>(y) + 1);
}

void TavrinMasking::DrawPoint(int pixel) {
  countMode();
  const std::int64_t delta = kernels::writeBytesAt(buffers(), pixel, bytesOf(paintColor));
  if (bufferWidth_ <= 0) return;
  const std::int64_t rowBytes = static_cast<std::int64_t>(bufferWidth_) * 4;
  // Four bytes can cross a row end: at width 100 a row has 400 bytes, and index 399 touches rows 0
  // and 1.
  changed(delta, pixel / rowBytes, (static_cast<std::int64_t>(pixel) + 3) / rowBytes + 1);
}
