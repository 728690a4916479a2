// Textures whose pixels come from a source (an art file): read only when needed, let go on
// request while the source can give them again, kept once written, and a failing source shown
// as transparent pixels with one error.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_messages.h"
#include "platform/render/texture.h"
#include "services/service_test_support.h"

namespace {

using eng::Color32;
using eng::Image;

constexpr Color32 kSourceRed{255, 0, 0, 255};

// A 3 x 2 red picture that counts how often it is read.
struct CountingSource {
  int reads = 0;
  eng::PixelSource source() {
    return [this](Image& out) {
      ++reads;
      out = Image::filled(3, 2, kSourceRed);
      return true;
    };
  }
};

TEST(TextureSourceTest, PixelsAreReadWhenFirstNeededAndAgainAfterBeingLetGo) {
  eng::Log::clear();
  CountingSource counter;
  auto tex = eng::Texture::fromSource(3, 2, counter.source(), "art");
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->height(), 2);
  EXPECT_EQ(counter.reads, 0);
  EXPECT_FALSE(tex->holdsPixels());
  EXPECT_TRUE(tex->hasPendingUpload());  // a backend must upload it like any new texture

  EXPECT_EQ(tex->getPixel(2, 1), kSourceRed);
  EXPECT_EQ(tex->image().width, 3);
  EXPECT_EQ(counter.reads, 1);

  tex->releasePixels();
  EXPECT_FALSE(tex->holdsPixels());
  EXPECT_EQ(tex->getPixel(0, 0), kSourceRed);
  EXPECT_EQ(counter.reads, 2);
  EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 0);
}

TEST(TextureSourceTest, WrittenPixelsAreTheTexturesOwnAndStay) {
  const Color32 green{0, 255, 0, 255};
  CountingSource counter;
  auto pixel = eng::Texture::fromSource(3, 2, counter.source(), "pixel");
  pixel->setPixel(1, 1, green);
  pixel->releasePixels();
  EXPECT_TRUE(pixel->holdsPixels());
  EXPECT_FALSE(pixel->hasPixelSource());
  EXPECT_EQ(pixel->getPixel(1, 1), green);
  EXPECT_EQ(pixel->getPixel(0, 0), kSourceRed);  // the rest of the picture came from the source

  auto raw = eng::Texture::fromSource(3, 2, counter.source(), "raw");
  const Image blue = Image::filled(3, 2, Color32{0, 0, 255, 255});
  ASSERT_TRUE(raw->loadRawData(blue.rgba.data(), blue.rgba.size()));
  raw->releasePixels();
  EXPECT_EQ(raw->image().rgba, blue.rgba);

  auto replaced = eng::Texture::fromSource(3, 2, counter.source(), "replaced");
  replaced->setImage(Image::filled(1, 1, green));
  replaced->releasePixels();
  EXPECT_EQ(replaced->width(), 1);
  EXPECT_EQ(replaced->getPixel(0, 0), green);
  EXPECT_EQ(counter.reads, 2);  // pixel and raw each read once before their write
}

TEST(TextureSourceTest, AFailingOrMisSizedSourceGivesTransparentPixelsAndOneError) {
  struct Case {
    const char* name;
    eng::PixelSource source;
  };
  int reads = 0;
  const Case cases[] = {
      {"fails",
       [&](Image&) {
         ++reads;
         return false;
       }},
      {"wrong size",
       [&](Image& out) {
         ++reads;
         out = Image::filled(4, 4, kSourceRed);
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Log::clear();
    reads = 0;
    auto tex = eng::Texture::fromSource(3, 2, c.source, c.name);
    EXPECT_EQ(tex->getPixel(1, 1), Color32{});
    tex->releasePixels();
    EXPECT_EQ(tex->image().width, 3);
    EXPECT_EQ(tex->image().rgba.size(), 3u * 2u * 4u);
    EXPECT_EQ(reads, 1);  // no second attempt
    EXPECT_EQ(eng::Log::count(eng::msg::TextureSourceUnreadable), 1);
  }
}

TEST(TextureSourceTest, ASourceNeedsASize) {
  eng::Log::clear();
  CountingSource counter;
  auto tex = eng::Texture::fromSource(0, 2, counter.source(), "sizeless");
  EXPECT_EQ(tex->width(), 0);
  EXPECT_TRUE(tex->image().empty());
  EXPECT_EQ(counter.reads, 0);
  EXPECT_TRUE(eng::Log::contains(eng::msg::TextureSourceIncomplete));
}

TEST(TextureSourceTest, PngSizeIsReadFromTheHeaderAndBadFilesAreRefused) {
  eng::testing::TempDir dir;
  ASSERT_TRUE(eng::writePngFile(Image::filled(7, 5, kSourceRed), dir / "good.png"));
  int width = -1, height = -1;
  ASSERT_TRUE(eng::readPngSize(dir / "good.png", width, height));
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 5);

  std::ofstream(dir / "text.png") << "not a picture at all, but long enough";
  std::ofstream(dir / "short.png") << "\x89PNG";
  // A good header, then pixel data that ends before the file claims: the whole file is there
  // but cut short, so no chunk walk reaches IEND.
  std::vector<std::uint8_t> png;
  ASSERT_TRUE(eng::encodePng(Image::filled(64, 64, kSourceRed), png));
  std::ofstream(dir / "cut.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()),
             static_cast<std::streamsize>(png.size() - 20));
  for (const char* name : {"text.png", "short.png", "absent.png", "cut.png"}) {
    SCOPED_TRACE(name);
    eng::Log::clear();
    EXPECT_FALSE(eng::readPngSize(dir / name, width, height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(eng::Log::count(eng::LogLevel::Error), 1);
  }
}

}  // namespace
