// The art catalogue's stand-ins: a missing or broken picture becomes a small magenta picture and
// one warning, whatever size a broken file claims.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/png_codec.h"
#include "scenes/assets.h"
#include "scenes/scenes_messages.h"

namespace {

// A PNG header claiming `width` x `height`, an IDAT of a few bytes and IEND: 57 bytes.
std::string tinyPngClaiming(std::uint32_t width, std::uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  const auto be32 = [&png](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(v >> shift);
  };
  be32(13);
  png += "IHDR";
  be32(width);
  be32(height);
  png += std::string("\x08\x06\x00\x00\x00", 5);
  be32(0);  // checksum (not checked)
  be32(0);
  png += "IDAT";  // empty
  be32(0);
  be32(0);
  png += "IEND";
  be32(0);
  png.resize(57, '\0');
  return png;
}

class AssetsStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/salon-assets-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "art");
    previous_ = content::Assets::get().root();
    content::Assets::get().setRoot(dir_);
  }
  void TearDown() override {
    content::Assets::get().setRoot(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  void writeArt(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / "art" / (name + ".png"), std::ios::binary) << bytes;
  }
  std::filesystem::path dir_, previous_;
};

TEST_F(AssetsStandInTest, BrokenOrMissingArtIsASmallMagentaPicture) {
  writeArt("huge_claim", tinyPngClaiming(16384, 4096));
  writeArt("too_wide", tinyPngClaiming(8192, 1));
  writeArt("garbage", "not a picture");
  for (const char* name : {"huge_claim", "too_wide", "garbage", "absent"}) {
    SCOPED_TRACE(name);
    eng::Log::clear();
    const eng::TexturePtr tex = content::Assets::get().texture(name);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_EQ(tex->image().pixel(1, 1), (eng::Color32{255, 0, 255, 255}));
    EXPECT_EQ(eng::Log::countPrefix(msg::MissingPicture, {name}), 1);
  }
}

}  // namespace
