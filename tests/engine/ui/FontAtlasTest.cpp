/*
 * Draws a bold label at many sizes and scales, then fills a font's atlas until it refuses letters,
 * and last compares computed distance fields with exact shape distances. The drawing test goes
 * through a whole scene and its draw list, while the filling test calls the atlas directly and
 * depends on its order: bake, fill, then trim. The field test needs no font, because simple shapes
 * with a known distance formula take the place of letters.
 */
#include "engine/ui/FontAtlas.h"

#include <cmath>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontDistanceField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElements.h"

namespace engine {
namespace {

using ui_test::UiTestScene;

// Each quad owns four consecutive vertices, and corners 0 and 2 lie at opposite ends of its
// height.
float QuadHeight(const UiDrawList::Batch& batch, size_t quad) {
    return batch.vertices[quad * 4 + 2].position.y - batch.vertices[quad * 4].position.y;
}

// What a score popup does: a bold number grows and shrinks through every scale for a while.
TEST(FontAtlasTest, TextAtEverySizeAndScaleDrawsFromTheSameBakedLetters) {
    UiTestScene scene;
    auto* label = scene.Add("Popup", nullptr, {600, 200})->AddComponent<Text>();
    label->text = "+15";
    label->bold = true;
    label->fontSize = 60;
    // The label is bold, so its letters are baked into the bold face's own atlas; the regular
    // face's counts would say nothing here.
    FontAtlas& atlas = Font::Default()->boldFace()->atlas();

    const UiDrawList first = ui_test::BuildDrawList(scene);
    ASSERT_EQ(first.batches().size(), 1u);
    const Texture* page = first.batches()[0].texture;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->format(), TextureFormat::R8);
    EXPECT_FALSE(page->mipmaps);
    // Counted after the first draw, so whatever that draw baked belongs to the baseline that the
    // loop must not exceed.
    const size_t letters = atlas.glyphCount();
    const float height = QuadHeight(first.batches()[0], 0);

    for (int step = 1; step <= 40; ++step) {
        // Scale runs from 0.32 to 3.05 while the font size runs from 41 to 80, so the last step
        // draws letters about 4.07 times as tall as the first draw did.
        const float scale = 0.25f + step * 0.07f;
        label->transform().localScale = {scale, scale, 1};
        label->fontSize = 40.0f + step;
        const UiDrawList list = ui_test::BuildDrawList(scene);
        ASSERT_EQ(list.batches().size(), 1u);
        EXPECT_EQ(list.batches()[0].texture, page) << "scale " << scale;
        EXPECT_NEAR(QuadHeight(list.batches()[0], 0), height * scale * label->fontSize / 60, 0.01f) << "scale " << scale;
    }
    EXPECT_EQ(atlas.glyphCount(), letters) << "nothing new baked";
    EXPECT_EQ(atlas.pageCount(), 1u);
}

TEST(FontAtlasTest, AFullAtlasDrawsWhatFitsAndStartsAgainEmptyAtTheNextTrim) {
    std::string error;
    auto font = Font::LoadFile(AssetDatabase::Get().root() + "/fonts/DejaVuSans.ttf", error);
    ASSERT_NE(font, nullptr) << error;
    FontAtlas& atlas = font->atlas();
    // Starts from a known state. This atlas is not full, so the next trim must keep the single
    // letter baked in between.
    atlas.Trim();
    EXPECT_EQ(atlas.Get('A'), atlas.Get('A')) << "a letter is baked once";
    atlas.Trim();
    EXPECT_EQ(atlas.glyphCount(), 1u) << "an atlas with room is kept";

    // These references do not keep a page alive: they turn false once the atlas drops it, which is
    // how the end of the test sees the pages go.
    std::vector<Ref<const Texture>> pages;
    std::set<const Texture*> seen;
    char32_t cp = 0x21;
    // Leaves the loop with cp at the first letter that did not fit; the checks below ask for that
    // same letter again, before and after the trim.
    for (; cp < 0x3000; ++cp) {
        if (!font->HasGlyph(cp)) continue;
        const FontAtlas::Glyph* glyph = atlas.Get(cp);
        if (!glyph) break;
        // A glyph can come without a page, and many glyphs share one, so the set lets each page
        // into the list once.
        if (glyph->page && seen.insert(glyph->page).second) pages.emplace_back(glyph->page);
    }
    // Reaching 0x3000 would mean the loop ran out of letters and the atlas never filled, leaving
    // the checks below without meaning.
    ASSERT_LT(cp, 0x3000) << "the font has more letters than the atlas holds";
    EXPECT_EQ(atlas.pageCount(), static_cast<size_t>(FontAtlas::kMaxPages));
    EXPECT_EQ(pages.size(), static_cast<size_t>(FontAtlas::kMaxPages));
    EXPECT_EQ(atlas.Get(cp), nullptr) << "still full until trimmed";
    EXPECT_NE(atlas.Get('A'), nullptr) << "what is baked still draws";

    atlas.Trim();
    EXPECT_EQ(atlas.pageCount(), 0u);
    EXPECT_EQ(atlas.glyphCount(), 0u);
    for (const Ref<const Texture>& p : pages) EXPECT_FALSE(p) << "the pages are freed, and with them their GPU copies";
    EXPECT_NE(atlas.Get(cp), nullptr) << "room again";
}

// A box's signed distance: positive outside.
float BoxDistance(float x, float y, float centreX, float centreY, float halfW, float halfH) {
    // qx and qy are how far the point lies beyond each pair of sides, negative between them.
    // Outside, the first term measures to the nearest side or corner; inside, the second gives
    // minus the distance to the nearest side. With half sizes of 11, a point 13 right and 4 up
    // gives 2 and -7, so the distance is 2; one 8 to the right gives -3.
    const float qx = std::fabs(x - centreX) - halfW, qy = std::fabs(y - centreY) - halfH;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
}

// Shapes inside a blank margin, as letters are baked, their coverage measured on a grid `fine`
// times finer than the field (16 x 16 samples a pixel), against the field's own reading of the
// distance at each field pixel's centre, near the outline where drawing reads it.
TEST(FontDistanceFieldTest, TheFieldReadsTheDistanceToTheOutlineToAQuarterOfAPixel) {
    // The field is 40 x 40 pixels, its coverage 80 x 80. The shapes leave more than 6 pixels of
    // margin, so the spread fits around them.
    constexpr int32_t kSize = 40, kFine = 2, kSpread = 6;
    struct Case {
        const char* name;
        std::function<float(float, float)> distance;  // field pixels, positive outside
    };
    const Case cases[] = {
        {"a box with its sides on pixel borders", [](float x, float y) { return BoxDistance(x, y, 19.5f, 20, 11, 11); }},
        {"a box with its sides between them", [](float x, float y) { return BoxDistance(x, y, 19.47f, 19.95f, 11.18f, 10.85f); }},
        {"a turned box", [](float x, float y) {
             // Since 0.8 and 0.6 squared add up to 1, this is a pure rotation and distances stay
             // in field pixels.
             const float u = 0.8f * (x - 20) + 0.6f * (y - 20), v = -0.6f * (x - 20) + 0.8f * (y - 20);
             return BoxDistance(u, v, 0, 0, 10.3f, 7.6f);
         }},
        {"a disc", [](float x, float y) { return std::hypot(x - 20.2f, y - 19.7f) - 11.4f; }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> coverage(static_cast<size_t>(kSize * kFine) * kSize * kFine);
        for (int32_t fy = 0; fy < kSize * kFine; ++fy) {
            for (int32_t fx = 0; fx < kSize * kFine; ++fx) {
                int inside = 0;
                for (int sy = 0; sy < 16; ++sy) {
                    for (int sx = 0; sx < 16; ++sx) {
                        // Samples sit at the centres of a 16 x 16 grid within the coverage pixel,
                        // and dividing by kFine turns the result into field pixels.
                        const float x = (fx + (sx + 0.5f) / 16) / kFine, y = (fy + (sy + 0.5f) / 16) / kFine;
                        inside += c.distance(x, y) < 0 ? 1 : 0;
                    }
                }
                // The count goes up to 256, one more than a byte holds, so it is scaled to end at
                // 255; half coverage, 128 samples, rounds to 128.
                coverage[static_cast<size_t>(fy) * kSize * kFine + fx] = static_cast<uint8_t>(std::lround(inside * 255.0f / 256));
            }
        }
        const std::vector<uint8_t> field = DistanceFieldFromCoverage(coverage, kSize, kSize, kFine, kSpread);
        ASSERT_EQ(field.size(), static_cast<size_t>(kSize * kSize)) << c.name;
        float worst = 0;
        for (int32_t y = 0; y < kSize; ++y) {
            for (int32_t x = 0; x < kSize; ++x) {
                const float expected = c.distance(x + 0.5f, y + 0.5f);
                if (std::fabs(expected) > 1) continue;  // what drawing reads: the outline and its ramp
                // A byte of 128 means the outline and larger bytes lie inside, so 107 reads as 21
                // * 6 / 128, about 0.98 pixels outside.
                const float read = (128.0f - field[static_cast<size_t>(y) * kSize + x]) * kSpread / 128.0f;
                worst = std::max(worst, std::fabs(read - expected));
            }
        }
        EXPECT_LT(worst, 0.25f) << c.name;
    }
}

}  // namespace
}  // namespace engine
