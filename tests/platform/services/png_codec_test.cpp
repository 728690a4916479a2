// PNG encode and decode: exact pixels, the row flip between bottom-first images and top-first
// files, other colour types, and refusal of bad input.

#include "platform/render/png_codec.h"

#include <stb_image_write.h>

#include "platform/core/log.h"
#include "platform/render/render_messages.h"
#include "png_test_images.h"
#include "service_test_support.h"

namespace eng {
namespace {

using testing::decodeRaw;
using testing::patternImage;
using testing::TempDir;

// Sends small pictures through the encoder and decoder and compares the pixels. A round trip alone
// would hide a missing row flip, because the two directions cancel out, so another test reads the
// file with a separate raw decoder. Others build their PNG bytes with stb or by hand, to reach
// colour types, false sizes and false chunk lengths that encodePng is not asked for here. After a
// refusal the output must be empty whatever it held before, and the log must have a line about it.
TEST(PngCodecTest, EncodeThenDecodeGivesTheSamePixels) {
  const Image image = patternImage();
  std::vector<std::uint8_t> png;
  ASSERT_TRUE(encodePng(image, png));
  Image decoded;
  ASSERT_TRUE(decodePng(png.data(), png.size(), decoded));
  EXPECT_EQ(decoded.width, image.width);
  EXPECT_EQ(decoded.height, image.height);
  EXPECT_EQ(decoded.rgba, image.rgba);
}

TEST(PngCodecTest, FileTopRowIsTheImageLastRow) {
  const Image image = patternImage();
  std::vector<std::uint8_t> png;
  ASSERT_TRUE(encodePng(image, png));
  const testing::RawPng raw = decodeRaw(png);
  ASSERT_EQ(raw.width, 5);
  ASSERT_EQ(raw.height, 3);
  for (int row = 0; row < 3; ++row) {
    // The picture has 3 rows, so file row 0 is image row 2.
    for (int x = 0; x < 5; ++x) EXPECT_EQ(raw.pixel(x, row), image.pixel(x, 2 - row));
  }
}

TEST(PngCodecTest, DecodesRgbAndGreyFilesAsOpaqueRgbaBottomRowFirst) {
  // A 2 x 2 RGB file: top row red, green; bottom row blue, white.
  const std::uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  std::vector<std::uint8_t> png;
  // stb may hand over the file in several pieces, so each is added at the end of the vector passed
  // as context. The lambda captures nothing, as it has to convert to a plain function pointer.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data),
                static_cast<std::uint8_t*>(data) + size);
  };
  // The last argument is the bytes per row: 2 pixels x 3 channels = 6. A result of 0 means
  // failure.
  ASSERT_NE(stbi_write_png_to_func(append, &png, 2, 2, 3, rgb, 6), 0);
  Image image;
  ASSERT_TRUE(decodePng(png.data(), png.size(), image));
  // y = 1 is the upper row of the image, which the file stores first. The file has no alpha, so
  // 255 is filled in.
  EXPECT_EQ(image.pixel(0, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(image.pixel(1, 1), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(image.pixel(0, 0), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(image.pixel(1, 0), (Color32{255, 255, 255, 255}));

  const std::uint8_t grey[] = {10, 20, 30};  // one row of three
  // The callback only appends; without this the second file would follow the first in the same
  // buffer.
  png.clear();
  ASSERT_NE(stbi_write_png_to_func(append, &png, 3, 1, 1, grey, 3), 0);
  ASSERT_TRUE(decodePng(png.data(), png.size(), image));
  // The single grey value goes into all three colour channels.
  EXPECT_EQ(image.pixel(2, 0), (Color32{30, 30, 30, 255}));
}

// A PNG that claims to be `width` x `height`: signature and header only, no pixel data.
std::vector<std::uint8_t> headerOnly(std::uint32_t width, std::uint32_t height) {
  // Eight bytes of signature, then the first chunk's length, 13, and its type. The 13 are width
  // and height at four bytes each and five more of format.
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (std::uint32_t value : {width, height}) {
    // PNG numbers are stored with the highest byte first, so the shifts run 24, 16, 8, 0.
    for (int shift = 24; shift >= 0; shift -= 8)
      png.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // RGBA8, then a (wrong) checksum
  return png;
}

// The 4 x 4 header, then an IDAT chunk that claims `length` bytes and holds none.
std::vector<std::uint8_t> idatClaiming(std::uint32_t length) {
  std::vector<std::uint8_t> png = headerOnly(4, 4);
  for (int shift = 24; shift >= 0; shift -= 8)
    png.push_back(static_cast<std::uint8_t>(length >> shift));
  // The 33 bytes of signature and header plus 4 of length and 4 of type make 41, with nothing
  // after them for the claimed length to cover.
  png.insert(png.end(), {'I', 'D', 'A', 'T'});
  return png;
}

std::vector<std::uint8_t> firstChunkNotHeader(std::vector<std::uint8_t> png) {
  // The first chunk's type follows 8 bytes of signature and 4 of length. The vector comes by
  // value, so the caller's good file stays as it was.
  std::memcpy(png.data() + 12, "tEXt", 4);
  return png;
}

TEST(PngCodecTest, BadDataIsRefusedWithAnError) {
  std::vector<std::uint8_t> good;
  ASSERT_TRUE(encodePng(patternImage(64, 64), good));
  // The cases go from no bytes at all, over cuts of a good file, to claims that the file cannot
  // back: 10000 x 10000 pixels in RGBA would take 400,000,000 bytes, claimed by a file of 33.
  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"not a png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}},
      {"signature only", std::vector<std::uint8_t>(good.begin(), good.begin() + 8)},
      {"cut in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
      {"cut in the pixels",
       std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
      {"header without pixels", headerOnly(4, 4)},
      {"far too wide", headerOnly(kMaxPngSide + 1, 1)},
      {"far too many pixels", headerOnly(10000, 10000)},
      {"an IDAT claiming 2 GiB in a 41-byte file", idatClaiming(0x7fffffff)},
      {"an IDAT claiming one byte more than the file", idatClaiming(1)},
      {"a first chunk that is not the header", firstChunkNotHeader(good)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    Log::clear();
    // Starts as a real picture, so the checks below prove that a refusal empties it.
    Image image = patternImage();
    EXPECT_FALSE(decodePng(bytes.data(), bytes.size(), image));
    EXPECT_TRUE(image.empty());
    EXPECT_TRUE(image.rgba.empty());
    // Exactly one line per refusal; the clear at the top of the round keeps the earlier cases out
    // of the count.
    EXPECT_EQ(Log::countPrefix(msg::PngNotDecoded), 1);
  }
}

// An empty IDAT chunk is valid, first or later: the picture decodes as without it.
TEST(PngCodecTest, EmptyIdatChunksAreSkipped) {
  const Image image = patternImage(16, 8);
  std::vector<std::uint8_t> png;
  ASSERT_TRUE(encodePng(image, png));
  // A whole chunk without data: four bytes of length 0, four of type and four of checksum.
  const std::uint8_t emptyIdat[12] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xaf, 0x06, 0x1e};
  // Signature 8, then the header chunk: 12 for length, type and checksum plus 13 of data, so the
  // chunk goes in at byte 33.
  const std::size_t afterHeader = 8 + 12 + 13;
  png.insert(png.begin() + afterHeader, std::begin(emptyIdat), std::end(emptyIdat));
  // IEND has no data and takes the last 12 bytes. The place before it directly follows the real
  // pixel chunks, as IDAT chunks have to stay together. The position is taken anew because the
  // first insert may have moved the vector's storage.
  png.insert(png.end() - 12, std::begin(emptyIdat), std::end(emptyIdat));  // before IEND
  Image decoded;
  ASSERT_TRUE(decodePng(png.data(), png.size(), decoded));
  EXPECT_EQ(decoded.rgba, image.rgba);
}

TEST(PngCodecTest, MalformedImagesAreNotEncoded) {
  Image wrongSize = patternImage();
  // One byte short of width x height x 4, so the size no longer fits the pixels.
  wrongSize.rgba.pop_back();
  for (const Image& image : {Image{}, wrongSize}) {
    // Filled beforehand, to show that a failed encode clears the output and does not just leave it
    // alone.
    std::vector<std::uint8_t> png = {1, 2, 3};
    EXPECT_FALSE(encodePng(image, png));
    EXPECT_TRUE(png.empty());
  }
  EXPECT_EQ(Log::count(msg::PngImageMismatch), 2);
}

TEST(PngCodecTest, FilesRoundTripAndMissingFilesAreReported) {
  TempDir dir;
  const Image image = patternImage();
  ASSERT_TRUE(writePngFile(image, dir / "picture.png"));
  Image read;
  ASSERT_TRUE(readPngFile(dir / "picture.png", read));
  EXPECT_EQ(read.rgba, image.rgba);

  // `read` still holds the picture from the last read, so the next check shows that a failure
  // clears it.
  EXPECT_FALSE(readPngFile(dir / "missing.png", read));
  EXPECT_TRUE(read.empty());
  EXPECT_TRUE(
      Log::contains(LogLevel::Error, msg::PngFileNotOpened, {(dir / "missing.png").string()}));
  // A folder is reported like a missing file, whether or not the system lets it be opened.
  EXPECT_FALSE(readPngFile(dir.path(), read));
  EXPECT_TRUE(Log::contains(LogLevel::Error, msg::PngFileNotOpened, {dir.path().string()}));
  // The writer does not create parent folders: a missing one is a failure with its own message.
  EXPECT_FALSE(writePngFile(image, dir / "no such folder" / "picture.png"));
  EXPECT_EQ(Log::countPrefix(msg::PngFileNotWritten), 1);
}

}  // namespace
}  // namespace eng
