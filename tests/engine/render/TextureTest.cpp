#include "engine/render/Texture.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(picture.pixels(), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 0}));
    const Texture::RowSpan rows = picture.RowsChangedSince(blank);
    EXPECT_EQ(rows.first, 2);
    EXPECT_EQ(rows.end, 4);
    const uint32_t drawn = picture.version();
    EXPECT_EQ(picture.RowsChangedSince(drawn).end, 0) << "nothing since";

    const uint8_t one = 9;
    picture.SetRegion(0, 0, 1, 1, &one);
    EXPECT_EQ(picture.RowsChangedSince(drawn).first, 0);
    EXPECT_EQ(picture.RowsChangedSince(drawn).end, 1);
    EXPECT_EQ(picture.RowsChangedSince(blank).end, 4) << "both blocks since the blank picture";

    const uint32_t before = picture.version();
    picture.SetRegion(3, 4, 2, 1, block);
    picture.SetRegion(-1, 0, 1, 1, block);
    EXPECT_EQ(picture.version(), before) << "blocks that do not fit are left out";
}

TEST(TextureTest, ReplacingThePictureChangesEveryRow) {
    Texture picture(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    EXPECT_EQ(picture.format(), TextureFormat::RGBA32);
    const uint32_t first = picture.version();
    picture.SetPixels(1, 3, std::vector<uint8_t>(12, 7));
    const Texture::RowSpan rows = picture.RowsChangedSince(first);
    EXPECT_EQ(rows.first, 0);
    EXPECT_EQ(rows.end, 3);
    picture.SetPixels(2, 2, std::vector<uint8_t>(3, 0));
    EXPECT_EQ(picture.width(), 0) << "pixels that do not match the size leave it empty";
}

}  // namespace
}  // namespace engine
