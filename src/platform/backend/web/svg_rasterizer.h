#pragma once
// The browser draws the game's SVG art into pixels (eng::PictureRasterizer).
//   - Each SVG is decoded once by the browser as an image (those a scene asks for first, the
//     rest in small batches after the first frame); drawing one at a size is then a canvas
//     drawImage and a read of its pixels, done in the browser's own rasteriser.
//   - Pictures asked for ahead (prepare) are drawn between frames, a slice of at most about
//     kSliceMs at a time (at least one picture per slice); while any is waiting the page shows its
//     last frame and no game time passes (web_app.cpp), so a scene shows complete.
//   - A picture needed before it was drawn ahead is drawn at once; one whose SVG does not decode,
//     or whose SVG is still being decoded when it is needed, logs why and shows magenta.
//   - Pictures are drawn at the density this screen shows them: the game's camera is 10.24 world
//     units wide at 100 art pixels per unit, so the scale is the canvas width over 1024 pixels,
//     kept within [kMinScale, kMaxScale].
// The page can read what was drawn and how long it took as Module.salonRaster["batches"] (see
// web/README.md).

#include <functional>
#include <string>

#include "platform/render/picture_raster.h"

namespace eng::web {

class SvgRasterizer final : public PictureRasterizer {
 public:
  static constexpr double kSliceMs = 8.0;
  static constexpr float kMinScale = 0.25f;
  static constexpr float kMaxScale = 2.0f;

  // `canvasWidth` gives the canvas's width in pixels now.
  explicit SvgRasterizer(std::function<int()> canvasWidth);

  float scale() const override;
  void prepare(const std::string& file, int width, int height) override;
  bool take(const std::string& file, int width, int height, Image& out) override;
  void forget(const std::string& file, int width, int height) override;

  // True while pictures asked for ahead are still to be drawn.
  bool busy() const;
  // Draws waiting pictures for about `budgetMs` (at least one, when its SVG is decoded).
  void work(double budgetMs = kSliceMs);
  // Starts decoding every SVG of the art folder that nothing asked for yet, a few at a time, so
  // later scenes find theirs decoded.
  void decodeTheRest(const std::string& artFolder);

 private:
  std::function<int()> canvasWidth_;
};

// The scale a canvas `canvasWidth` pixels wide draws the art at.
float artScaleForCanvas(int canvasWidth);

}  // namespace eng::web
