// Whole-canvas images of the paint canvas: the clear image, resets, a new picture and copies.

#include <algorithm>
#include <cstring>
#include <string>

#include "canvas/TavrinMasking.h"
#include "canvas/canvas_messages.h"
#include "canvas/kernels/line_walk.h"
#include "canvas/kernels/pixel_ops.h"
#include "canvas/kernels/transparent_count.h"

using namespace canvas;

// Replaces the working buffer as a whole and turns the canvas into textures for callers. The
// picture in the material's texture is loaded through drawingTexture into clearPixels_, and its
// transparent pixels are counted once into clearTransparent_. A reset then writes the buffer,
// gives resetCount the matching number and marks the rows to upload, in that order, so the
// coverage check need not scan again. The pointer returned here is non-owning, and null without a
// renderer or material.
eng::Texture* TavrinMasking::materialTexture() const {
  if (myRenderer == nullptr || !myRenderer->material) return nullptr;
  return myRenderer->material->texture(targetTexture).get();
}

// The picture goes through the drawing texture and is read back from it, so the clear image is
// exactly what the texture holds.
bool TavrinMasking::takeClearImage(const eng::Texture& source) {
  // All checks come before the first change, so a refused picture leaves the old clear image, its
  // count and the drawing texture as they were.
  const eng::Image& picture = source.image();
  if (!source.readable() || picture.width != bufferWidth_ || picture.height != bufferHeight_ ||
      picture.rgba.size() != workSize() || !drawingTexture) {
    eng::Log::error(msg::ClearImageUnreadable,
                    {source.name(), targetTexture, bufferWidth_, bufferHeight_}, name());
    return false;
  }
  drawingTexture->loadRawData(picture.rgba.data(), picture.rgba.size());
  settled_.count = 0;  // what a reveal writes has changed
  clearPixels_ = drawingTexture->image().rgba;
  clearTransparent_ = kernels::countTransparent(clearPixels_.data(), clearPixels_.size());
  return true;
}

void TavrinMasking::dropClearImage() {
  // stampCircle skips pixels inside the settled discs it is given, so discs kept from before this
  // change could leave pixels with the old picture's alpha.
  settled_.count = 0;
  usingClearingImage = false;
  // Swapping with a temporary releases the storage, whereas clear() would keep the capacity.
  std::vector<std::uint8_t>().swap(clearPixels_);
  clearTransparent_ = 0;
}

void TavrinMasking::ReadClearingImage() {
  const eng::Texture* source = materialTexture();
  if (source == nullptr) {
    eng::Log::error(msg::MaterialLacksTexture, {targetTexture}, name());
    return;
  }
  takeClearImage(*source);
}

void TavrinMasking::ClearImage() {
  ClearImage(false);
}

void TavrinMasking::ClearImage(bool /*updateUndoBuffer*/) {
  if (usingClearingImage) {
    ClearImageWithImage();
    return;
  }
  kernels::fillPixels(workPixels(), workSize(),
                      {clearColor.r, clearColor.g, clearColor.b, clearColor.a});
  // After a flat fill the pixels share one alpha, so the count is all or nothing: 400 bytes with
  // clearColor.a at 0 give 100 transparent pixels, any other alpha gives 0.
  resetCount(clearColor.a == 0 ? static_cast<std::int64_t>(workSize() / 4) : 0);
  changed(0, 0, bufferHeight_);
  UpdateTexture();
}

void TavrinMasking::ClearImageWithImage() {
  // This also detects a dropped clear image, whose 0 bytes differ from the size of a canvas that
  // has pixels. Equal sizes keep the copy below within both buffers.
  if (clearPixels_.size() != workSize()) {
    // No clear image (the plain path): the picture is the flat clearColor.
    kernels::fillPixels(workPixels(), workSize(),
                        {clearColor.r, clearColor.g, clearColor.b, clearColor.a});
    resetCount(clearColor.a == 0 ? static_cast<std::int64_t>(workSize() / 4) : 0);
  } else {
    // An empty vector may return a null pointer, which memcpy must not get even for 0 bytes.
    if (!clearPixels_.empty()) std::memcpy(workPixels(), clearPixels_.data(), workSize());
    resetCount(clearTransparent_);
  }
  uploadWhole();
}

void TavrinMasking::ClearImageWithAlphaZero() {
  // In place: the same result as building the transparent copy first, without the allocation.
  kernels::zeroAlpha(workPixels(), workSize());
  resetCount(static_cast<std::int64_t>(workSize() / 4));
  uploadWhole();
}

// A reset rewrites every row: the whole picture goes up, with whatever was painted before it.
void TavrinMasking::uploadWhole() {
  // Marking the whole height covers any rows still in dirty_, so they can be forgotten. A pending
  // textureNeedsUpdate stays set, and the next UpdateTexture then finds no rows to mark unless
  // something was painted since.
  if (textureFits()) drawingTexture->markRows(0, bufferHeight_);
  dirty_.clear();
}

void TavrinMasking::UpdateTexture() {
  textureNeedsUpdate = false;
  if (textureFits() && !dirty_.empty()) drawingTexture->markRows(dirty_.begin, dirty_.end);
  dirty_.clear();
}

void TavrinMasking::SetCanvasImage(eng::TexturePtr newTexture) {
  if (myRenderer == nullptr || !myRenderer->material) {
    eng::Log::error(msg::SetImageWithoutMaterial, name());
    return;
  }
  // This has to precede the initialization, because materialTexture looks the picture up in the
  // material.
  myRenderer->material->setTexture(targetTexture, std::move(newTexture));
  InitializeEverything();
}

eng::TexturePtr TavrinMasking::GetCanvasAsTexture() {
  if (resolutionScaler != 1) {
    eng::Log::warning(msg::CopyKeepsCanvasSize, {bufferWidth_, bufferHeight_}, name());
  }
  auto copy = std::make_shared<eng::Texture>(
      eng::TextureDesc{.width = bufferWidth_, .height = bufferHeight_, .name = name() + " copy"});
  copy->loadRawData(pixels().data(), pixels().size());
  return copy;
}

eng::TexturePtr TavrinMasking::GetScreenshot() {
  eng::Camera* camera = cam.get();
  const eng::MeshFilter* filter = gameObject().getComponent<eng::MeshFilter>();
  const eng::Mesh* mesh = filter ? filter->mesh.get() : nullptr;
  if (camera == nullptr || mesh == nullptr || mesh->vertices.size() < 4) {
    eng::Log::error(msg::ScreenshotNeedsCameraAndMesh, name());
    return nullptr;
  }
  const eng::Image screen =
      engine().renderCameraToImage(*camera, engine().screenWidth(), engine().screenHeight());
  const eng::Mat4 toWorld = transform().localToWorld();
  const auto onScreen = [&](int vertex) {
    return camera->worldToScreenPoint(toWorld.transformPoint(mesh->vertices[vertex]));
  };
  const eng::Vec3 a = onScreen(0), b = onScreen(3), c = onScreen(2);
  // Vertex 0 gives the left and bottom edges, vertex 2 the right and top, and vertex 3 only the y
  // that the height is measured from. With a = (100, 50), b.y = 50 and c = (300, 250) the shot is
  // 200 by 200. A quad seen mirrored gives a negative size and ends in the error below.
  const int width = kernels::truncateToInt(c.x - a.x);
  const int height = kernels::truncateToInt(c.y - b.y);
  if (width <= 0 || height <= 0) {
    eng::Log::error(msg::ScreenshotCoversNothing, name());
    return nullptr;
  }
  // The screen rectangle from (a.x, a.y); parts outside the screen stay transparent.
  eng::Image shot = eng::Image::filled(width, height, eng::Color32{});
  const int left = kernels::truncateToInt(a.x), bottom = kernels::truncateToInt(a.y);
  for (int y = 0; y < height; ++y) {
    const int sy = bottom + y;
    // Clipping skips pixels but keeps the shot's size: with left = -20, columns 0 to 19 stay
    // transparent and column 20 takes screen column 0.
    if (sy < 0 || sy >= screen.height) continue;
    for (int x = 0; x < width; ++x) {
      const int sx = left + x;
      if (sx >= 0 && sx < screen.width) shot.setPixel(x, y, screen.pixel(sx, sy));
    }
  }
  return eng::Texture::fromImage(std::move(shot), name() + " screenshot");
}
