/*
 * Holds one process-wide pointer that the setter replaces without deleting and the getter returns.
 */
#include "platform/render/picture_raster.h"

namespace eng {

namespace {
PictureRasterizer* installed = nullptr;
}  // namespace

PictureRasterizer* pictureRasterizer() {
  return installed;
}

void setPictureRasterizer(PictureRasterizer* rasterizer) {
  installed = rasterizer;
}

}  // namespace eng
