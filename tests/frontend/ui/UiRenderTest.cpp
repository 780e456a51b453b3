/*
 * Draws small user interface scenes into a PNG and checks the colours of chosen pixels. The
 * fixture supplies a world with a camera and a canvas; each test adds rectangles to it, renders to
 * a temporary file and decodes that file into `pixels`. At reads that buffer, so it may be called
 * only between a successful decode and the freeing at the end of the test. Coordinates count from
 * the bottom-left corner.
 */
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kPictureSize = 200;

// A canvas in pixel units over a black camera: an opaque square, a half-faded one, a bar filled
// from the left to one half, and a white word; read back from the screenshot.
class UiRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from overwriting each
        // other's picture.
        path = (std::filesystem::temp_directory_path() / ("gobbler-ui-" + std::to_string(::getpid()) + ".png")).string();
        auto* camera = world.CreateGameObject("Camera")->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = Color::black();
        canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->referenceResolution = {0, 0};
    }
    void TearDown() override {
        std::filesystem::remove(path);
        Screen::Reset();
    }

    // A rectangle by its bottom-left corner and size, in pixels.
    GameObject* Add(const std::string& name, Rect r) {
        GameObject* go = world.CreateGameObject(name, &canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        // With both anchors and the pivot at the bottom-left corner, sizeDelta is the full size
        // and the anchored position is the offset of the rectangle's own corner: {60, 10, 40, 40}
        // covers x 60 to 100 and y 10 to 50.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = r.size();
        rt->SetAnchoredPosition(r.position());
        return go;
    }

    Color At(int x, int y) const {
        // The decoded rows run from the top while y counts from the bottom, so the row is flipped:
        // At(30, 30) reads row 169, byte (169 * 200 + 30) * 3 = 101490. Both x and y must lie in 0
        // to 199.
        const stbi_uc* p = pixels + (static_cast<size_t>(kPictureSize - 1 - y) * kPictureSize + x) * 3;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }

    static ::testing::AssertionResult Is(Color actual, Color expected) {
        const float worst = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g),
                                      std::fabs(actual.b - expected.b)});
        // Three steps of 255 leave room for rounding: a half grey is stored as 127 or 128, never
        // exactly 0.5. Alpha is not compared.
        if (worst <= 3.0f / 255) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ")";
    }

    World world;
    GameObject* canvas = nullptr;
    std::string path;
    stbi_uc* pixels = nullptr;
};

TEST_F(UiRenderTest, DrawsImagesFillsFadesAndTextOverTheCameras) {
    Add("Square", {10, 10, 40, 40})->AddComponent<Image>()->color = Color::red();
    GameObject* faded = Add("Faded", {60, 10, 40, 40});
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    faded->AddComponent<Image>()->color = Color::white();
    auto* bar = Add("Bar", {10, 60, 100, 20})->AddComponent<Image>();
    bar->color = Color::green();
    bar->imageType = ImageType::Filled;
    // The bar spans x 10 to 110, so half of it ends at x 60; the checks at x 30 and x 90 fall on
    // either side.
    bar->fillAmount = 0.5f;
    auto* word = Add("Word", {10, 120, 180, 60})->AddComponent<Text>();
    word->text = "WWW";
    word->fontSize = 48;

    ASSERT_TRUE(frontend::RenderToPng(world, kPictureSize, kPictureSize, 2, path));
    int w = 0, h = 0, channels = 0;
    // The last argument asks for three bytes per pixel whatever the file holds, which is the step
    // At counts with.
    pixels = stbi_load(path.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    ASSERT_EQ(w, kPictureSize);

    EXPECT_TRUE(Is(At(30, 30), Color::red()));
    EXPECT_TRUE(Is(At(80, 30), {0.5f, 0.5f, 0.5f, 1})) << "half the white over black";
    EXPECT_TRUE(Is(At(30, 70), Color::green())) << "the filled half";
    EXPECT_TRUE(Is(At(90, 70), Color::black())) << "the empty half";
    EXPECT_TRUE(Is(At(150, 30), Color::black())) << "nothing drawn here";
    int lit = 0;
    for (int y = 120; y < 180; ++y) {
        for (int x = 10; x < 190; ++x) lit += At(x, y).r > 0.9f ? 1 : 0;
    }
    EXPECT_GT(lit, 200) << "the letters are drawn";
    stbi_image_free(pixels);
}

// Letters come from distance fields baked at one size: drawn three times larger their outline
// still turns from dark to lit within about a pixel, and small ones are drawn too.
TEST_F(UiRenderTest, LettersStaySharpWhenDrawnLargeAndShowWhenSmall) {
    auto* big = Add("Big", {10, 10, 180, 180})->AddComponent<Text>();
    big->text = "I";
    big->fontSize = 150;
    big->bold = true;
    auto* small = Add("Small", {120, 150, 80, 40})->AddComponent<Text>();
    small->text = "ok";
    small->fontSize = 12;

    ASSERT_TRUE(frontend::RenderToPng(world, kPictureSize, kPictureSize, 2, path));
    int w = 0, h = 0, channels = 0;
    pixels = stbi_load(path.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr);
    for (int y : {60, 90, 120}) {
        int lit = 0, between = 0;
        // The scan stops short of x 120, where the small word's rectangle begins.
        for (int x = 10; x < 110; ++x) {
            const float v = At(x, y).r;
            lit += v > 0.9f ? 1 : 0;
            // Pixels that are neither dark nor fully lit belong to an edge; two for each side of
            // the stem give the limit of 4.
            between += v > 0.1f && v <= 0.9f ? 1 : 0;
        }
        EXPECT_GT(lit, 15) << "the stem, row " << y;
        EXPECT_LE(between, 4) << "two edges of about a pixel each, row " << y;
    }
    int smallLit = 0;
    for (int y = 150; y < 190; ++y) {
        for (int x = 120; x < 200; ++x) smallLit += At(x, y).r > 0.5f ? 1 : 0;
    }
    EXPECT_GT(smallLit, 10) << "the small word is drawn";
    stbi_image_free(pixels);
}

}  // namespace
