/*
 * Paints and erases an RGBA canvas held in plain byte vectors, visiting each cell of the brush in
 * turn. The setters derive the sizes that the stamps rely on, so they come before any painting. A
 * line walk hands spaced points to a circle or picture stamp, which changes only alpha, while
 * erasing restores all four channels. Both painting stamps share a countdown that now and then
 * triggers a full transparency count.
 */
#pragma once
// The canvas's pixel algorithms written out the long way, one cell and one byte at a time: the
// reference that the fast kernels must match byte for byte (tests) and beat (bench/canvas.cpp).
// Where the long way would read or write outside a buffer, the guard the game chose is written
// in and marked "guard".

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace literal {

struct Canvas {
  int texWidth = 0;
  int texHeight = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> clearPixels;  // empty: no clear picture (the plain path)
  std::vector<std::uint8_t> lockMaskPixels;
  bool useLockArea = false;
  // 255 stands for the clear picture's alpha, or clearColor's without one; other values are
  // painted as they are.
  std::uint8_t paintAlpha = 0;
  std::uint8_t clearColor[4] = {255, 255, 255, 255};

  // The brush size acts as a radius. The four fields after it are derived (24 gives 48, 576, 2304
  // and 6) and must change together through SetBrushSize.
  int brushSize = 24;
  int brushSizeX1 = 48;
  int brushSizeXbrushSize = 576;
  int brushSizeX4 = 2304;
  int brushSizeDiv4 = 6;

  std::vector<std::uint8_t> customBrushBytes;
  int customBrushWidth = 0;
  int customBrushHeight = 0;
  int customBrushWidthHalf = 0;
  int texWidthMinusCustomBrushWidth = 0;
  int texHeightMinusCustomBrushHeight = 0;
  float brushAlphaStrength = 0.01f;

  int checkAlphaValue = 30;
  int countsRun = 0;    // how many full counts CheckAlphaPrecentage ran
  int lastBalance = 0;  // s of the last count: transparent minus other pixels

  void SetBrushSize(int newSize) {
    brushSize = newSize < 1 ? 1 : (newSize > 999 ? 999 : newSize);
    brushSizeX1 = brushSize * 2;
    brushSizeXbrushSize = brushSize * brushSize;
    brushSizeX4 = brushSizeXbrushSize * 4;
    brushSizeDiv4 = brushSize >> 2;
  }

  // The edge limits use the canvas size at the time of the call, so a later change of texWidth or
  // texHeight needs this called again.
  void SetCustomBrush(std::vector<std::uint8_t> bytes, int width, int height) {
    customBrushBytes = std::move(bytes);
    customBrushWidth = width;
    customBrushHeight = height;
    customBrushWidthHalf = static_cast<int>(width * 0.5f);
    texWidthMinusCustomBrushWidth = texWidth - width;
    texHeightMinusCustomBrushHeight = texHeight - height;
  }

  bool hasClearImage() const { return !clearPixels.empty(); }

  void DrawCircle(int x, int y) {
    // Walks a square of 2r by 2r cells with offsets -r to r - 1, so the far right and bottom
    // points of the disc are never reached. Radius 1 paints three pixels: the centre, the one to
    // its left and the one in the row before.
    for (int k = 0; k < brushSizeX4; k++) {
      int tx = (k % brushSizeX1) - brushSize;
      int ty = (k / brushSizeX1) - brushSize;
      if (tx * tx + ty * ty > brushSizeXbrushSize) continue;
      int px = x + tx;
      int py = y + ty;
      if (px < 0 || px >= texWidth || py < 0 || py >= texHeight) continue;
      int pixel = (texWidth * py + px) * 4;
      if (paintAlpha == 255) {
        pixels[pixel + 3] = hasClearImage() ? clearPixels[pixel + 3] : clearColor[3];  // guard
      } else {
        pixels[pixel + 3] = paintAlpha;
      }
    }
    CheckAlphaPrecentage();
  }

  // Stamps every (brushSizeDiv4 + 1)th point, counting from the start. With the default 6 the
  // seventh point is the first stamped, so a shorter line stamps nothing; the counter starts
  // afresh on each call.
  template <class Stamp>
  void WalkLine(int startX, int startY, int endX, int endY, Stamp stamp) {
    int dx = std::abs(endX - startX);
    int dy = std::abs(endY - startY);
    int sx = endX > startX ? 1 : -1;
    int sy = endY > startY ? 1 : -1;
    int err = dx - dy;
    int counter = 0;
    int x = startX, y = startY;
    while (true) {
      counter++;
      if (counter > brushSizeDiv4) {
        stamp(x, y);
        counter = 0;
      }
      if (x == endX && y == endY) break;
      // The else allows one axis per pass, so a diagonal takes two steps.
      int e2 = 2 * err;
      if (e2 > -dy) {
        err -= dy;
        x += sx;
      } else if (e2 < dx) {
        err += dx;
        y += sy;
      }
    }
  }

  void DrawLine(int startX, int startY, int endX, int endY) {
    WalkLine(startX, startY, endX, endY, [this](int x, int y) { DrawCircle(x, y); });
  }

  void DrawCustomBrush(int px, int py) {
    int x = px - customBrushWidthHalf;
    int y = py - customBrushWidthHalf;
    // A brush over the edge is moved back inside, not clipped: 16 wide on a 100-wide canvas, it
    // stops at x = 84. A brush wider than the canvas can get a negative x here, hence the later
    // bounds check.
    if (x < 0) {
      x = 0;
    } else if (x + customBrushWidth >= texWidth) {
      x = texWidthMinusCustomBrushWidth;
    }
    if (y < 1) {
      y = 1;
    } else if (y + customBrushHeight >= texHeight) {
      y = texHeightMinusCustomBrushHeight;
    }
    for (int r = 0; r < customBrushHeight; r++) {
      for (int c = 0; c < customBrushWidth; c++) {
        std::uint8_t a = customBrushBytes[(c + r * customBrushWidth) * 4 + 3];
        if (a == 0) continue;
        int cx = x + c, cy = y + r;
        if (cx < 0 || cx >= texWidth || cy < 0 || cy >= texHeight) continue;  // guard
        int pixel = (texWidth * cy + cx) * 4;
        if (useLockArea && lockMaskPixels[pixel] != 1) continue;
        // At strength 0.01 and brush alpha 255, f is 0.0255: one stamp takes alpha 0 towards 200
        // to 5.1, stored as 5.
        float f = brushAlphaStrength * a * 0.01f;
        int cur = pixels[pixel + 3];
        int target = paintAlpha == 255 ? (hasClearImage() ? clearPixels[pixel + 3] : clearColor[3])
                                       : paintAlpha;
        float value = f * (target - cur) + cur;
        // Written as a negation so that NaN also becomes 0.
        if (!(value > 0)) value = 0;   // guard
        if (value > 255) value = 255;  // guard
        pixels[pixel + 3] = static_cast<std::uint8_t>(static_cast<int>(value));
      }
    }
    CheckAlphaPrecentage();
  }

  void DrawLineWithBrush(float startX, float startY, float endX, float endY) {
    WalkLine(static_cast<int>(startX), static_cast<int>(startY), static_cast<int>(endX),
             static_cast<int>(endY), [this](int x, int y) { DrawCustomBrush(x, y); });
  }

  // Leaves the count countdown alone, unlike the painting stamps.
  void EraseWithImage(int x, int y) {
    for (int k = 0; k < brushSizeX4; k++) {
      int tx = (k % brushSizeX1) - brushSize;
      int ty = (k / brushSizeX1) - brushSize;
      if (tx * tx + ty * ty > brushSizeXbrushSize) continue;
      int px = x + tx;
      int py = y + ty;
      if (px < 0 || px >= texWidth || py < 0 || py >= texHeight) continue;
      int pixel = (texWidth * py + px) * 4;
      for (int b = 0; b < 4; b++) {
        pixels[pixel + b] = hasClearImage() ? clearPixels[pixel + b] : clearColor[b];  // guard
      }
    }
  }

  static int CountBalance(const std::vector<std::uint8_t>& buffer) {
    int s = 0;
    for (std::size_t i = 3; i < buffer.size(); i += 4) {
      if (buffer[i] == 0) {
        s++;
      } else {
        s--;
      }
    }
    return s;
  }

  // Runs after each painting stamp but counts only on every 30th, as a count reads the whole
  // canvas.
  void CheckAlphaPrecentage() {
    checkAlphaValue--;
    if (checkAlphaValue != 0) return;
    checkAlphaValue = 30;
    lastBalance = CountBalance(pixels);
    countsRun++;
  }

  // The length is in bytes, hence the 4. Four pixels with three transparent give 2 / 16 * 100 * 4
  // = 50; the range is -100 to 100.
  static float Percentage(int s, std::size_t length) {
    return s / static_cast<float>(length) * 100 * 4;
  }
};

}  // namespace literal
