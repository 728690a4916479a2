// Whole-canvas images: resets, a new picture, copies and the screenshot.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/canvas_messages.h"
#include "support/canvas_fixture.h"

namespace {

using canvas_test::CanvasScene;
using canvas_test::CanvasSceneOptions;
using eng::Log;

// Checks the operations that replace or copy the whole canvas. Resets are judged by comparing the
// pixel buffer with its state before, with the kept copy of the picture or with the clear colour,
// and where the drawing texture is checked it must already match the buffer. Further tests swap in
// a picture of another size, take a copy that later painting must not reach, and render the quad
// to a screenshot.
TEST(CanvasImages, AlphaZeroKeepsTheCurrentColourBytes) {
  CanvasScene s({.configure = [](TavrinMasking& m) {
    m.Enable_is = true;
    m.paintColor = {200, 100, 50, 255};
  }});
  // Tells the two possible sources apart: the colour must survive from the buffer and not come
  // back from the picture.
  s.canvas->DrawPoint(60, 60);  // a colour the picture does not have
  const std::vector<std::uint8_t> before = s.canvas->pixels();
  s.canvas->textureNeedsUpdate = true;
  s.canvas->ClearImageWithAlphaZero();
  for (std::size_t i = 0; i < before.size(); ++i) {
    ASSERT_EQ(s.canvas->pixels()[i], i % 4 == 3 ? 0 : before[i]) << i;
  }
  EXPECT_EQ(s.canvas->drawingTexture->image().rgba, s.canvas->pixels());
  EXPECT_TRUE(s.canvas->textureNeedsUpdate);  // kept
}

TEST(CanvasImages, ClearImageWithImageRestoresThePictureByteForByte) {
  CanvasScene s({.configure = [](TavrinMasking& m) { m.paintColor = {0, 0, 0, 255}; }});
  s.mouseStroke({{40.5f, 40.5f}, {70.5f, 60.5f}});
  ASSERT_NE(s.canvas->pixels(), s.canvas->clearPixels());
  s.canvas->ClearImageWithImage();
  EXPECT_EQ(s.canvas->pixels(), s.canvas->clearPixels());
  EXPECT_EQ(s.canvas->drawingTexture->image().rgba, s.canvas->clearPixels());
  // With a picture, the plain reset gives the same bytes as the reset by image.
  s.canvas->ClearImage();
  EXPECT_EQ(s.canvas->pixels(), s.canvas->clearPixels());
}

TEST(CanvasImages, WithoutAPictureEveryResetIsTheClearColour) {
  CanvasScene s({.picture = nullptr});
  for (std::uint8_t b : s.canvas->pixels()) ASSERT_EQ(b == 0 || b == 255, true);
  s.canvas->ClearImage(true);
  for (std::uint8_t b : s.canvas->pixels()) ASSERT_EQ(b, 255);
  s.canvas->clearColor = {1, 2, 3, 4};
  s.canvas->DrawPoint(0, 0);
  s.canvas->ClearImageWithImage();
  for (std::size_t i = 0; i < s.canvas->pixels().size(); ++i) {
    // Colour {1, 2, 3, 4} repeats every four bytes, so byte i must be i % 4 + 1.
    ASSERT_EQ(s.canvas->pixels()[i], i % 4 + 1);
  }
  // The kept copy exists for a picture; without one it stays empty and resets use the clear
  // colour.
  EXPECT_TRUE(s.canvas->clearPixels().empty());
}

TEST(CanvasImages, WithoutAPictureRevealingWritesTheClearColoursAlpha) {
  CanvasScene s({.picture = nullptr, .configure = [](TavrinMasking& m) {
                   m.clearColor = {5, 6, 7, 40};
                   m.paintColor = {0, 0, 0, 255};
                 }});
  // The enable reset made everything transparent, keeping the clear colour's colour bytes.
  s.canvas->SetBrushSize(2);
  s.canvas->DrawCircle(20, 20);
  // The paint alpha of 255 is not written as it stands: revealing brings back the clear colour's
  // alpha, 40. Byte 3 of pixel (20, 20) holds it, in rows of 400 pixels.
  EXPECT_EQ(s.canvas->pixels()[(20u * 400 + 20) * 4 + 3], 40);
  EXPECT_EQ(s.canvas->pixels()[(20u * 400 + 20) * 4], 5);
}

TEST(CanvasImages, ANewPictureRestartsTheCanvasAtItsSize) {
  CanvasScene s({.picture = canvas_test::knownTexture(256, 256),
                 .configure = [](TavrinMasking& m) { m.Enable_is = true; }});
  s.canvas->SetCanvasImage(canvas_test::knownTexture(128, 64));
  EXPECT_EQ(s.canvas->texWidth, 128);
  EXPECT_EQ(s.canvas->texHeight, 64);
  EXPECT_EQ(s.canvas->pixels(), canvas_test::knownPicture(128, 64).rgba);
  EXPECT_EQ(s.canvas->drawingTexture->width(), 128);
  // The canvas changes size, so the material must be showing the texture that now belongs to it.
  EXPECT_EQ(s.nail->getComponent<eng::MeshRenderer>()->material->texture("_MainTex"),
            s.canvas->drawingTexture);
  // Painting reaches the new size through the same hits.
  s.canvas->SetPaintColor({0, 0, 0, 0});
  s.canvas->SetBrushSize(1);
  s.mouseStroke({{100.5f, 50.5f}});
  // Row 50 and column 100 exist in the 128 x 64 canvas, and the pixel read uses the new row
  // length.
  EXPECT_EQ(s.alphaAt(100, 50), 0);
}

TEST(CanvasImages, TheCopyIsANewTextureThatLaterPaintingLeavesAlone) {
  CanvasScene s({.picture = canvas_test::knownTexture(300, 200),
                 .configure = [](TavrinMasking& m) { m.Enable_is = true; }});
  eng::TexturePtr copy = s.canvas->GetCanvasAsTexture();
  ASSERT_NE(copy, s.canvas->drawingTexture);
  EXPECT_EQ(copy->width(), 300);
  EXPECT_EQ(copy->height(), 200);
  EXPECT_EQ(copy->image().rgba, s.canvas->pixels());
  // Paints after the copy was taken. The copy must still hold the picture as it was, so it cannot
  // share pixels with the canvas.
  s.canvas->DrawCircle(150, 100);
  EXPECT_EQ(copy->image().rgba, canvas_test::knownPicture(300, 200).rgba);
  EXPECT_EQ(Log::count(eng::LogLevel::Warning), 1);  // only the connected-strokes warning
}

TEST(CanvasImages, TheCopyKeepsTheCanvasSizeWhateverTheResolutionScaler) {
  CanvasScene s({.picture = canvas_test::knownTexture(30, 20)});
  // Applied to the copy, the scaler would give 15 x 10. The size stays 30 x 20 and a message
  // reports it.
  s.canvas->resolutionScaler = 0.5f;
  eng::TexturePtr copy = s.canvas->GetCanvasAsTexture();
  EXPECT_EQ(copy->width(), 30);
  EXPECT_EQ(copy->height(), 20);
  EXPECT_EQ(copy->image().rgba, s.canvas->pixels());
  EXPECT_EQ(Log::count(msg::CopyKeepsCanvasSize, {30, 20}), 1);
}

TEST(CanvasImages, TheScreenshotCoversTheQuadOnScreen) {
  CanvasScene s;
  s.engine.mainCamera()->backgroundColor = {1, 0, 0, 1};
  eng::TexturePtr shot = s.canvas->GetScreenshot();
  ASSERT_NE(shot, nullptr);
  // The 2 x 2 quad spans screen pixels 100 to 300; the headless render is the background.
  EXPECT_EQ(shot->width(), 200);
  EXPECT_EQ(shot->height(), 200);
  EXPECT_EQ(shot->getPixel(10, 10), (eng::Color32{255, 0, 0, 255}));
}

TEST(CanvasImages, AScreenshotNeedsFourVertices) {
  CanvasScene s;
  auto triangle = std::make_shared<eng::Mesh>();
  // Three vertices are one too few for the quad, so the call returns null and logs a message
  // instead of measuring it.
  triangle->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}};
  triangle->uvs = {{0, 0}, {1, 0}, {1, 1}};
  triangle->triangles = {0, 1, 2};
  s.nail->getComponent<eng::MeshFilter>()->mesh = triangle;
  EXPECT_EQ(s.canvas->GetScreenshot(), nullptr);
  EXPECT_EQ(Log::count(msg::ScreenshotNeedsCameraAndMesh), 1);
}

}  // namespace
