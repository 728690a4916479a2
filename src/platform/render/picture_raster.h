#pragma once
// Vector pictures drawn into pixels while the game runs, on platforms that ship the art as SVG
// (the browser) instead of pictures rasterised at build time.
//
// The game's catalogue asks for each picture ahead of its first use (prepare) and takes its
// pixels when the texture first needs them (take). A platform draws prepared pictures in small
// slices between frames and holds the screen on its last frame until the pictures of a new
// scene are all drawn, so a scene never shows half drawn and no frame stalls long.

#include <string>

#include "platform/render/image.h"

namespace eng {

class PictureRasterizer {
 public:
  virtual ~PictureRasterizer() = default;
  // Texture pixels per pixel of the art's own size (100 per world unit) that pictures are drawn
  // at on this screen; 1 draws them at their own size.
  virtual float scale() const = 0;
  // Starts drawing the SVG `file` at width × height pixels ahead of its first use.
  virtual void prepare(const std::string& file, int width, int height) = 0;
  // The pixels of the SVG `file` at width × height (bottom row first), drawn now if they were not
  // drawn ahead; false (logged) when the SVG cannot be drawn.
  virtual bool take(const std::string& file, int width, int height, Image& out) = 0;
  // Lets go of the pixels drawn ahead for `file` at that size, when nothing took them.
  virtual void forget(const std::string& file, int width, int height) = 0;
};

// The platform's rasterizer, or null where the art comes rasterised (the desktop build).
PictureRasterizer* pictureRasterizer();
// Installed by the platform backend for its lifetime; null removes it.
void setPictureRasterizer(PictureRasterizer* rasterizer);

}  // namespace eng
