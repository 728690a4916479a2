// The art catalogue where the platform draws the SVG art itself (the browser): sprites at the
// screen's density with their pixels per unit following, textures at their own size, the pixels
// taken from the rasterizer when first needed, and pictures nothing showed forgotten.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/picture_raster.h"
#include "scenes/assets.h"

namespace {

// Draws every picture as one colour; refuses the files named "broken".
class FakeRasterizer final : public eng::PictureRasterizer {
 public:
  float scale() const override { return scaleNow; }
  void prepare(const std::string& file, int w, int h) override {
    prepared.push_back(sized(file, w, h));
  }
  bool take(const std::string& file, int w, int h, eng::Image& out) override {
    taken.push_back(sized(file, w, h));
    if (file.find("broken") != std::string::npos) return false;
    out = eng::Image::filled(w, h, {10, 20, 30, 255});
    return true;
  }
  void forget(const std::string& file, int w, int h) override {
    forgotten.push_back(sized(file, w, h));
  }
  static std::string sized(const std::string& file, int w, int h) {
    return std::filesystem::path(file).filename().string() + "@" + std::to_string(w) + "x" +
           std::to_string(h);
  }
  float scaleNow = 1.5f;
  std::vector<std::string> prepared, taken, forgotten;
};

class VectorAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/salon-vector-assets-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "art");
    previous_ = content::Assets::get().root();
    content::Assets::get().setRoot(dir_);
    eng::setPictureRasterizer(&raster);
  }
  void TearDown() override {
    eng::setPictureRasterizer(nullptr);
    content::Assets::get().setRoot(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  void writeSvg(const std::string& name, int w, int h) {
    std::ofstream(dir_ / "art" / (name + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\"><rect width=\"1\" height=\"1\"/></svg>";
  }
  content::Assets& assets() { return content::Assets::get(); }
  FakeRasterizer raster;
  std::filesystem::path dir_, previous_;
};

TEST_F(VectorAssetsTest, SpritesAreDrawnAtTheScreensDensityAndKeepTheirWorldSize) {
  writeSvg("card", 200, 100);
  eng::Sprite s = assets().sprite("card", {0.5f, 0.5f}, 50);
  ASSERT_TRUE(s.valid());
  EXPECT_EQ(s.texture->width(), 300);
  EXPECT_EQ(s.texture->height(), 150);
  EXPECT_FLOAT_EQ(s.pixelsPerUnit, 75);
  EXPECT_FLOAT_EQ(s.worldSize().x, 4);
  EXPECT_FLOAT_EQ(s.worldSize().y, 2);
  EXPECT_EQ(raster.prepared, (std::vector<std::string>{"card.svg@300x150"}));
  // Drawn when first needed, not before; the same picture is one texture.
  EXPECT_TRUE(raster.taken.empty());
  EXPECT_EQ(s.texture->image().pixel(5, 5), (eng::Color32{10, 20, 30, 255}));
  EXPECT_EQ(raster.taken, (std::vector<std::string>{"card.svg@300x150"}));
  EXPECT_EQ(assets().sprite("card").texture, s.texture);

  // A texture keeps the picture's own size (paint canvases work in its pixels).
  const eng::TexturePtr own = assets().texture("card");
  EXPECT_EQ(own->width(), 200);
  EXPECT_EQ(own->height(), 100);
  EXPECT_NE(own, s.texture);
}

TEST_F(VectorAssetsTest, APictureIsNeverDrawnLargerThanTheLargestSideAllowed) {
  writeSvg("tall", 1000, 3000);
  raster.scaleNow = 2;
  const eng::Sprite s = assets().sprite("tall");
  EXPECT_EQ(s.texture->height(), 4096);
  EXPECT_EQ(s.texture->width(), 1365);
  EXPECT_NEAR(s.worldSize().y, 30, 0.01);
  // Asked again at the same density, the same texture and pixels per unit.
  const eng::Sprite again = assets().sprite("tall");
  EXPECT_EQ(again.texture, s.texture);
  EXPECT_FLOAT_EQ(again.pixelsPerUnit, s.pixelsPerUnit);
}

TEST_F(VectorAssetsTest, MissingHugeOrUndrawablePicturesAreMagenta) {
  writeSvg("huge", 5000, 10);
  writeSvg("broken", 8, 4);
  std::ofstream(dir_ / "art" / "nosize.svg") << "<svg viewBox=\"0 0 10 10\"/>";
  for (const char* name : {"huge", "nosize", "absent"}) {
    SCOPED_TRACE(name);
    eng::Log::clear();
    const eng::TexturePtr tex = assets().texture(name);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->image().pixel(1, 1), (eng::Color32{255, 0, 255, 255}));
    EXPECT_EQ(eng::Log::countPrefix("Missing picture \"" + std::string(name) + "\""), 1);
  }
  // The rasterizer says why it could not draw one (here it says nothing); the picture keeps its
  // size.
  const eng::TexturePtr broken = assets().texture("broken");
  EXPECT_EQ(broken->width(), 8);
  EXPECT_EQ(broken->image().pixel(7, 3), (eng::Color32{255, 0, 255, 255}));
  EXPECT_TRUE(raster.prepared.size() == 1 && raster.prepared[0] == "broken.svg@8x4");
}

TEST_F(VectorAssetsTest, PicturesNothingHoldsAreForgottenWithTheirDrawnPixels) {
  writeSvg("kept", 10, 10);
  writeSvg("dropped", 20, 10);
  const eng::Sprite kept = assets().sprite("kept");
  assets().sprite("dropped");
  assets().releaseUnused();
  EXPECT_EQ(raster.forgotten, (std::vector<std::string>{"dropped.svg@30x15"}));
  // Asked for again, it is prepared again.
  assets().sprite("dropped");
  EXPECT_EQ(raster.prepared.back(), "dropped.svg@30x15");
  EXPECT_EQ(raster.prepared.size(), 3u);
}

}  // namespace
