/*
 * Tests how a texture stores pixels and tracks which rows changed, and how the decoder refuses bad
 * image data. A user of the texture remembers a version and later asks for the span of rows
 * changed since then. The decoder cases are byte lists built in memory, each paired with the exact
 * error text expected.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(TextureTest, DrawingIntoAPictureChangesOnlyThatBlockAndReportsItsRows) {
    Texture picture(4, 5, TextureFormat::R8);
    ASSERT_EQ(picture.width(), 4);
    EXPECT_EQ(picture.bytesPerPixel(), 1);
    EXPECT_EQ(picture.pixels(), std::vector<uint8_t>(20, 0)) << "blank";
    const uint32_t blank = picture.version();

    const uint8_t block[] = {1, 2, 3, 4, 5, 6};
    picture.SetRegion(1, 2, 3, 2, block);
    // Rows are 4 bytes wide, so the block's two rows start at 2 * 4 + 1 = 9 and 3 * 4 + 1 = 13.
    EXPECT_EQ(picture.pixels(), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 0}));
    const Texture::RowSpan rows = picture.RowsChangedSince(blank);
    EXPECT_EQ(rows.first, 2);
    // The end is one past the last changed row: 2 + 2 = 4.
    EXPECT_EQ(rows.end, 4);
    const uint32_t drawn = picture.version();
    EXPECT_EQ(picture.RowsChangedSince(drawn).end, 0) << "nothing since";

    const uint8_t one = 9;
    picture.SetRegion(0, 0, 1, 1, &one);
    EXPECT_EQ(picture.RowsChangedSince(drawn).first, 0);
    EXPECT_EQ(picture.RowsChangedSince(drawn).end, 1);
    // One span has to reach from row 0 to row 3, so it takes in row 1, which neither block
    // touched.
    EXPECT_EQ(picture.RowsChangedSince(blank).end, 4) << "both blocks since the blank picture";

    const uint32_t before = picture.version();
    // Starting at x = 3 with a width of 2 needs 5 columns, one more than there are; the next block
    // starts left of the picture.
    picture.SetRegion(3, 4, 2, 1, block);
    picture.SetRegion(-1, 0, 1, 1, block);
    EXPECT_EQ(picture.version(), before) << "blocks that do not fit are left out";
}

TEST(TextureTest, ReplacingThePictureChangesEveryRow) {
    // With no format given, 8 bytes fill 1 x 2 pixels of four bytes each.
    Texture picture(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    EXPECT_EQ(picture.format(), TextureFormat::RGBA32);
    const uint32_t first = picture.version();
    picture.SetPixels(1, 3, std::vector<uint8_t>(12, 7));
    const Texture::RowSpan rows = picture.RowsChangedSince(first);
    EXPECT_EQ(rows.first, 0);
    EXPECT_EQ(rows.end, 3);
    // 2 x 2 pixels need 16 bytes, not 3.
    picture.SetPixels(2, 2, std::vector<uint8_t>(3, 0));
    EXPECT_EQ(picture.width(), 0) << "pixels that do not match the size leave it empty";
}

}  // namespace
}  // namespace engine

namespace {

using Bytes = std::vector<uint8_t>;

// The PNG signature and a header chunk of the given size, 8-bit grey (stb_image checks no CRC).
Bytes PngHeader(uint32_t width, uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores its integers with the most significant byte first.
    for (uint32_t v : {width, height}) {
        for (int shift : {24, 16, 8, 0}) png.push_back(uint8_t(v >> shift));
    }
    // The last five bytes of the header chunk and four zero bytes in place of its CRC, which
    // brings the file to 16 + 8 + 9 = 33 bytes.
    for (uint8_t b : {8, 0, 0, 0, 0, 0, 0, 0, 0}) png.push_back(b);
    return png;
}

struct BadPicture {
    const char* name;
    Bytes bytes;
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadPicture; failures then print the name instead of the bytes.
void PrintTo(const BadPicture& c, std::ostream* os) { *os << c.name; }

class BadPictures : public ::testing::TestWithParam<BadPicture> {};

// 33-byte files asked stb_image for gigabytes before a pixel was read.
TEST_P(BadPictures, AreRefusedFromTheirHeader) {
    std::string error;
    EXPECT_EQ(engine::Texture::Decode(GetParam().bytes, error), nullptr);
    EXPECT_EQ(error, GetParam().error);
}

// The limit is 4096 x 4096 = 16777216 pixels, so 4097 x 4096 is just past it. The 1 x 20000
// picture is far below that area and is refused with a different message.
INSTANTIATE_TEST_SUITE_P(
    Headers, BadPictures,
    ::testing::Values(
        // Grey pixels stb_image accepts, then turns into 2 GB of RGBA.
        BadPicture{"TwoGigabytes", PngHeader(23170, 23170),
                   "image too large: 23170 x 23170 pixels (at most 16 megapixels)"},
        BadPicture{"OnePixelTooMany", PngHeader(4097, 4096), "image too large: 4097 x 4096 pixels (at most 16 megapixels)"},
        BadPicture{"TallAndThin", PngHeader(1, 20000), "not a readable image (too large)"},
        BadPicture{"HeaderOnly", PngHeader(4, 4), "not a readable image (corrupt data)"},
        BadPicture{"Empty", {}, "not a PNG file"},
        BadPicture{"AnotherFormat", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "not a PNG file"}),
    [](const ::testing::TestParamInfo<BadPicture>& info) { return std::string(info.param.name); });

}  // namespace
