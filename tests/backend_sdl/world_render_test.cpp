// The world as a camera draws it, read back from the GLES renderer on llvmpipe. The test camera
// shows 6 x 10 world units on the 120 x 200 window: 20 pixels per unit, the origin at (60, 100).

#include <gtest/gtest.h>

#include <climits>

#include "backend_sdl/golden.h"
#include "backend_sdl/sdl_fixture.h"
#include "platform/backend/gles/gles_messages.h"

namespace salon_test {
namespace {

using eng::Color32;

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

class WorldRenderTest : public SdlTest {
 protected:
  eng::SpriteRenderer& addSprite(const char* name, eng::TexturePtr tex, eng::Vec3 pos,
                                 eng::Color tint, int order, float ppu = 20) {
    auto& o = engine().createObject(name);
    o.transform().setPosition(pos);
    auto& s = o.addComponent<eng::SpriteRenderer>();
    s.sprite = eng::Sprite::whole(std::move(tex), ppu);
    s.color = tint;
    s.sortingOrder = order;
    return s;
  }
};

TEST_F(WorldRenderTest, SpritesBlendTheirTintAndAlphaInSortingThenCreationOrder) {
  addCamera();
  auto white = solidTexture(40, 40, kWhite);
  // Created first but sorted above the red one; the green one shares its order, created later.
  addSprite("blue", white, {0, 0, 0}, {0, 0, 1, 0.5f}, 1);
  addSprite("red", white, {-1, 0, 0}, {1, 0, 0, 1}, 0);
  addSprite("green", white, {1, 0, 0}, {0, 1, 0, 1}, 1);
  const eng::Image img = frame();
  EXPECT_TRUE(pixelNear(img, 30, 100, kRed));
  EXPECT_TRUE(pixelNear(img, 50, 100, Color32{128, 0, 127, 255}));  // blue at half over red
  EXPECT_TRUE(pixelNear(img, 70, 100, kGreen));                     // later green over blue
  EXPECT_TRUE(pixelNear(img, 110, 100, kBlack));
  EXPECT_TRUE(matchesGolden(img, "sprites_tint_alpha_order"));
}

// A play area narrower than the window (a quarter as wide as tall: 50 x 200 pixels at x 35..85):
// the camera's size is the play area's, the world beside it shows only what is at or below the
// camera's windowFillOrder, and a sprite parked beside the play area stays unseen.
TEST_F(WorldRenderTest, BesideThePlayAreaOnlyTheBackdropIsDrawn) {
  engine().setPlayAspectRange(0.25f, 0.25f);
  eng::Camera& camera = addCamera();  // 10 units across the play area's height: 20 px a unit
  camera.windowFillOrder = -10;
  auto white = solidTexture(40, 40, kWhite);
  addSprite("backdrop", white, {0, 0, 0}, {1, 1, 1, 1}, -10, 2);  // 20 x 20 units
  addSprite("centre", white, {0, 0, 0}, {0, 1, 0, 1}, 0, 40);     // 1 x 1 unit
  addSprite("parked", white, {2.5f, 0, 0}, {1, 0, 0, 1}, 0, 40);  // at x 110, beside it
  eng::Image img = frame();
  EXPECT_TRUE(pixelNear(img, 60, 100, kGreen));
  EXPECT_TRUE(pixelNear(img, 110, 100, kWhite)) << "the parked sprite shows beside the play area";
  EXPECT_TRUE(pixelNear(img, 2, 100, kWhite)) << "the backdrop does not reach the window's edge";
  EXPECT_TRUE(pixelNear(img, 118, 190, kWhite));

  // Without a fill order everything stays inside the play area; the camera's clear colour shows.
  camera.windowFillOrder = INT_MIN;
  img = frame();
  EXPECT_TRUE(pixelNear(img, 2, 100, kBlack));
  EXPECT_TRUE(pixelNear(img, 40, 100, kWhite));
  EXPECT_TRUE(pixelNear(img, 60, 100, kGreen));
}

TEST_F(WorldRenderTest, RotatedScaledSpriteKeepsItsTextureCorners) {
  addCamera();
  eng::Image quads = eng::Image::filled(2, 2, kRed);  // row 0 is the bottom
  quads.setPixel(1, 0, kGreen);
  quads.setPixel(0, 1, kBlue);
  quads.setPixel(1, 1, kWhite);
  auto& s = addSprite("quads", eng::Texture::fromImage(quads, "quads", eng::FilterMode::Point),
                      {0, 0, 0}, {1, 1, 1, 1}, 0, 1);
  s.transform().setLocalScale({2, 1, 1});
  s.transform().setLocalEulerAngles({0, 0, 90});
  // Local (x, y) lands at world (-y, x): 4 units tall, 2 wide.
  const eng::Image img = frame();
  EXPECT_TRUE(pixelNear(img, 70, 80, kRed));
  EXPECT_TRUE(pixelNear(img, 70, 120, kGreen));
  EXPECT_TRUE(pixelNear(img, 50, 80, kBlue));
  EXPECT_TRUE(pixelNear(img, 50, 135, kWhite));
  EXPECT_TRUE(pixelNear(img, 50, 145, kBlack));
  EXPECT_TRUE(pixelNear(img, 85, 100, kBlack));
  EXPECT_TRUE(matchesGolden(img, "sprite_rotated_scaled"));
}

TEST_F(WorldRenderTest, MeshShowsItsTextureAfterACpuUploadOfChangedRows) {
  addCamera();
  auto canvas = solidTexture(8, 8, kRed);
  auto& o = engine().createObject("nail");
  o.addComponent<eng::MeshFilter>().mesh = eng::Mesh::quad(4, 4);
  o.addComponent<eng::MeshRenderer>().material->setTexture("_MainTex", canvas);
  EXPECT_TRUE(pixelNear(frame(), 60, 130, kRed));

  eng::Image painted = canvas->image();
  for (int y = 4; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) painted.setPixel(x, y, kGreen);
  }
  const std::uint64_t before = canvas->uploadedBytes;
  ASSERT_TRUE(canvas->loadRawData(painted.rgba.data(), painted.rgba.size()));
  const eng::Image img = frame();
  EXPECT_EQ(canvas->uploadedBytes - before, 4u * 8 * 4);  // only the four changed rows
  EXPECT_TRUE(pixelNear(img, 60, 130, kGreen));
  EXPECT_TRUE(pixelNear(img, 60, 70, kRed));
  EXPECT_TRUE(pixelNear(img, 10, 100, kBlack));
  EXPECT_TRUE(matchesGolden(img, "mesh_canvas_upload"));
}

TEST_F(WorldRenderTest, LineRunsBetweenItsPointsWithItsColours) {
  addCamera();
  auto& line = engine().createObject("line").addComponent<eng::LineRenderer>();
  line.setPosition(0, {-2, -3, 0});
  line.setPosition(1, {2, 3, 0});
  line.startColor = {1, 0, 0, 1};
  line.endColor = {0, 0, 1, 1};
  line.startWidth = line.endWidth = 0.5f;
  const eng::Image img = frame();
  EXPECT_TRUE(pixelNear(img, 60, 100, Color32{128, 0, 128, 255}, 8));
  const Color32 nearStart = img.pixel(24, 46);
  EXPECT_GT(nearStart.r, 200);
  EXPECT_LT(nearStart.b, 60);
  EXPECT_TRUE(pixelNear(img, 100, 40, kBlack));
  EXPECT_TRUE(matchesGolden(img, "line"));
}

TEST_F(WorldRenderTest, ParticlesDrawWhileAliveAndFadeAway) {
  addCamera();
  auto& ps = engine().createObject("sparkles").addComponent<eng::ParticleSystem>();
  ps.sizeMin = ps.sizeMax = 0.5f;
  ps.ratePerSecond = 0;
  ps.lifetime = 0.5f;
  auto lit = [](const eng::Image& img) {
    int n = 0;
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) n += img.rgba[i] > 40;
    return n;
  };
  EXPECT_GT(lit(frame()), 50);
  for (int i = 0; i < 40; ++i) engine().step(1.0f / 60.0f);
  EXPECT_EQ(lit(frame()), 0);
}

TEST_F(WorldRenderTest, SpritesOfOneTextureGoInOneDrawCall) {
  addCamera();
  auto white = solidTexture(4, 4, kWhite);
  for (int i = 0; i < 300; ++i) {
    addSprite("s", white,
              {static_cast<float>(i % 20) * 0.3f - 3, static_cast<float>(i / 20) * 0.6f - 4, 0},
              {1, 1, 1, 1}, i % 3, 4);
  }
  frame();
  EXPECT_EQ(backend().renderer().lastFrameStats().drawCalls, 1);
  EXPECT_EQ(backend().renderer().lastFrameStats().triangles, 600);
}

TEST_F(WorldRenderTest, ArtTextureLetsItsCpuPixelsGoOnceUploaded) {
  addCamera();
  int reads = 0;
  auto art = eng::Texture::fromSource(
      4, 4,
      [&](eng::Image& out) {
        ++reads;
        out = eng::Image::filled(4, 4, kGreen);
        return true;
      },
      "art", eng::FilterMode::Point);
  addSprite("art", art, {0, 0, 0}, {1, 1, 1, 1}, 0);
  EXPECT_TRUE(pixelNear(frame(), 60, 100, kGreen));
  EXPECT_FALSE(art->holdsPixels());
  EXPECT_TRUE(pixelNear(frame(), 60, 100, kGreen));  // the GPU copy stays
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(art->getPixel(0, 0), kGreen);  // a CPU read asks the source again
  EXPECT_EQ(reads, 2);
}

TEST_F(WorldRenderTest, GpuCopyOfADestroyedTextureIsReleased) {
  addCamera();
  auto& s = addSprite("s", solidTexture(4, 4, kWhite), {0, 0, 0}, {1, 1, 1, 1}, 0);
  frame();
  EXPECT_EQ(backend().renderer().textures().liveTextures(), 1u);
  s.sprite = eng::Sprite{};  // the last reference to the texture goes
  frame();
  EXPECT_EQ(backend().renderer().textures().liveTextures(), 0u);
}

TEST_F(WorldRenderTest, MeshWithIndicesOutsideItsVerticesIsSkippedAndLoggedOnce) {
  addCamera();
  auto mesh = eng::Mesh::quad(2, 2);
  mesh->triangles.push_back(0);
  mesh->triangles.push_back(1);
  mesh->triangles.push_back(99);
  auto& o = engine().createObject("broken");
  o.addComponent<eng::MeshFilter>().mesh = mesh;
  o.addComponent<eng::MeshRenderer>();
  frame();
  const eng::Image img = frame();
  EXPECT_TRUE(pixelNear(img, 60, 100, kBlack));
  EXPECT_EQ(eng::Log::count(eng::msg::MeshIndicesOutside), 1);
}

TEST_F(WorldRenderTest, TextureFilterChoosesHardOrBlendedTexelEdges) {
  addCamera();
  eng::Image pair = eng::Image::filled(2, 1, kRed);
  pair.setPixel(1, 0, kBlue);
  auto tex = eng::Texture::fromImage(pair, "pair", eng::FilterMode::Point);
  addSprite("pair", tex, {0, 0, 0}, {1, 1, 1, 1}, 0, 0.5f);  // 4 x 2 units: 40 pixels a texel
  EXPECT_TRUE(pixelNear(frame(), 56, 100, kRed));
  tex->setFilter(eng::FilterMode::Bilinear);
  const Color32 blended = frame().pixel(56, 100);
  EXPECT_GT(blended.b, 60);
  EXPECT_GT(blended.r, 60);
}

TEST_F(WorldRenderTest, LaterCamerasByDepthDrawOverTheFirstWithoutClearing) {
  auto& first = addCamera(5, {0, 0, 0, 1});
  auto& second = addCamera(5, {1, 1, 1, 1});
  second.transform().setPosition({2, 0, -10});  // sees the sprite 2 units further left
  second.depth = 1;
  first.depth = 0;
  addSprite("mark", solidTexture(20, 20, kWhite), {0, 0, 0}, {0, 1, 0, 1}, 0);
  const eng::Image img = frame();
  EXPECT_TRUE(pixelNear(img, 60, 100, kGreen));
  EXPECT_TRUE(pixelNear(img, 20, 100, kGreen));
  EXPECT_TRUE(pixelNear(img, 100, 100, kBlack));  // the second camera's background never cleared
}

TEST_F(WorldRenderTest, FrameTopRowIsTheLastRowOfTheReadBack) {
  addCamera();
  addSprite("top", solidTexture(20, 20, kWhite), {0, 4.5f, 0}, {1, 0, 0, 1}, 0);
  const eng::Image img = frame();
  ASSERT_EQ(img.width, kWindowWidth);
  ASSERT_EQ(img.height, kWindowHeight);
  EXPECT_TRUE(pixelNear(img, 60, 195, kRed));
  EXPECT_TRUE(pixelNear(img, 60, 5, kBlack));
}

TEST_F(WorldRenderTest, ReadingTheScreenBeforeAnyFrameGivesBlack) {
  const eng::Image img = engine().captureScreen();
  ASSERT_EQ(img.width, kWindowWidth);
  EXPECT_TRUE(pixelNear(img, 10, 10, kBlack));
}

}  // namespace
}  // namespace salon_test
