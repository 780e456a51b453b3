/*
 * Renders the demo scene off-screen to PNG files and checks sampled pixels against the scene's own
 * settings and object positions. LoadDemo fills a world, Render runs it for a fixed number of
 * frames and loads the screenshot into a Picture, and Close compares colours. Expected places come
 * from the camera's WorldToScreenPoint, so the world must still be alive when they are worked out.
 * Asset root, render settings, random seed and screen are global state, which the fixture sets or
 * resets around each test.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
// Largest allowed difference per channel on the 0 to 1 scale, about 15 of 255 levels.
constexpr float kTolerance = 0.06f;

// A rendered picture, read back from its PNG; (0, 0) is the bottom-left pixel like screen points.
class Picture {
public:
    // Asks for three channels whatever the file holds, so a pixel is always three bytes. If
    // loading fails, pixels_ stays empty and loaded() returns false.
    explicit Picture(const std::string& path) {
        int channels = 0;
        if (stbi_uc* data = stbi_load(path.c_str(), &width_, &height_, &channels, 3)) {
            pixels_.assign(data, data + static_cast<size_t>(width_) * height_ * 3);
            stbi_image_free(data);
        }
    }
    bool loaded() const { return !pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // The file's rows start at the top, so y is flipped: in a 480 high picture y = 0 reads row
    // 479. The point must lie inside the picture.
    Color At(int x, int y) const {
        const unsigned char* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    // Drops the fraction to find the pixel holding the point and ignores z, the depth.
    Color At(Vector3 screenPoint) const { return At(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y)); }
    // Averages a square of 2 * halfSize + 1 pixels a side, so 25 gives 51 x 51. Pixels beyond the
    // border are left out of both sum and count, so an object near the edge is not darkened; a
    // square wholly outside gives 0.
    float MeanBrightness(Vector3 centre, int halfSize) const {
        float sum = 0;
        int count = 0;
        for (int y = static_cast<int>(centre.y) - halfSize; y <= static_cast<int>(centre.y) + halfSize; ++y) {
            for (int x = static_cast<int>(centre.x) - halfSize; x <= static_cast<int>(centre.x) + halfSize; ++x) {
                if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
                sum += At(x, y).grayscale();
                ++count;
            }
        }
        return count ? sum / count : 0;
    }
    // Keeps the top five bits of each channel, so shades within the same block of eight levels
    // count as one and slight noise does not raise the number. White, 255 in each channel, becomes
    // 31, 31, 31 packed into 32767.
    size_t DistinctColours() const {
        std::set<int> seen;
        for (size_t i = 0; i + 2 < pixels_.size(); i += 3) {
            seen.insert((pixels_[i] >> 3) << 10 | (pixels_[i + 1] >> 3) << 5 | (pixels_[i + 2] >> 3));
        }
        return seen.size();
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> pixels_;
};

::testing::AssertionResult Close(Color actual, Color expected, float tolerance = kTolerance) {
    // The channel that is furthest off decides; alpha is not compared.
    const float worst = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g), std::fabs(actual.b - expected.b)});
    if (worst <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not within "
                                         << tolerance << " of (" << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

class DemoRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetDatabase::Get().SetRoot(GOBBLER_ASSETS_DIR);
        RenderSettings::Reset();
        // The sparks are random; a fixed seed keeps one from crossing a sampled pixel in one run only.
        Random::InitState(7);
        // The process id keeps test processes running side by side from deleting each other's
        // pictures.
        folder = std::filesystem::temp_directory_path() / ("gobbler-render-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RenderSettings::Reset();
        Screen::Reset();
    }

    std::unique_ptr<World> LoadDemo() {
        auto world = std::make_unique<World>();
        const auto roots = AssetDatabase::Get().LoadScene("scenes/Demo", *world);
        EXPECT_FALSE(roots.empty());
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(AssetDatabase::Get().errors().empty()) << AssetDatabase::Get().errors().front();
        return world;
    }

    // Runs 20 frames of 1/60 s, a third of a second of scene time regardless of machine speed, so
    // two renders can be compared. The name becomes the file name, so it should differ within a
    // test. Failures here do not stop the caller, which has to check loaded() itself.
    Picture Render(World& world, const std::string& name, bool gles = false) {
        frontend::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        options.frames = 20;
        options.fixedDelta = 1.0f / 60.0f;
        options.gles = gles;
        options.screenshotPath = (folder / (name + ".png")).string();
        EXPECT_EQ(frontend::Run(world, options), 0);
        Picture picture(options.screenshotPath);
        EXPECT_TRUE(picture.loaded());
        return picture;
    }

    // The sky's colour at height v (0 bottom .. 1 top) of the picture.
    static Color SkyAt(float v) {
        // Needs a skybox to be set. Below _Middle it blends colours 1 and 2, from there up colours
        // 2 and 3; at _Middle both give colour 2, so the halves meet. Half of _Middle gives an
        // even mix of 1 and 2.
        const Material& sky = *RenderSettings::skybox;
        const float middle = sky.GetFloat("_Middle");
        if (v < middle) return Color::Lerp(sky.GetColor("_SkyColor1"), sky.GetColor("_SkyColor2"), v / middle);
        return Color::Lerp(sky.GetColor("_SkyColor2"), sky.GetColor("_SkyColor3"), (v - middle) / (1 - middle));
    }

    std::filesystem::path folder;
};

TEST_F(DemoRenderTest, ShowsTheSkyAboveAndTheLitObjectsWhereTheCameraPutsThem) {
    auto world = LoadDemo();
    const Picture picture = Render(*world, "demo");
    ASSERT_TRUE(picture.loaded());
    ASSERT_EQ(picture.width(), kWidth);
    ASSERT_EQ(picture.height(), kHeight);
    EXPECT_GT(picture.DistinctColours(), 100u) << "a picture with a sky, lit shapes and fog has many colours";

    ASSERT_TRUE(RenderSettings::skybox);
    // Rows 477 and 440, near the top. Adding 0.5 takes the pixel's centre, so row 477 is at height
    // 477.5 / 480, about 0.995.
    for (int y : {kHeight - 3, kHeight - 40}) {
        EXPECT_TRUE(Close(picture.At(kWidth / 2, y), SkyAt((y + 0.5f) / kHeight))) << "sky at row " << y;
    }

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Color cube = picture.At(camera->WorldToScreenPoint(world->Find("Cube")->transform().position()));
    // Compares channels with each other instead of a fixed colour, which leaves room for shading.
    EXPECT_GT(cube.r, cube.g + 0.3f) << "the red cube";
    EXPECT_GT(cube.r, cube.b + 0.3f) << "the red cube";
    const Color sphere = picture.At(camera->WorldToScreenPoint(world->Find("Sphere")->transform().position()));
    EXPECT_GT(sphere.b, sphere.r + 0.2f) << "the blue sphere";
}

TEST_F(DemoRenderTest, TheFloorFadesIntoTheFogWithDistance) {
    auto world = LoadDemo();
    // A bare floor: only the camera, the sun, the look and the floor stay.
    for (GameObject* root : world->RootObjects()) {
        if (root->name != "Main Camera" && root->name != "Sun" && root->name != "Look" && root->name != "Floor") {
            root->SetActive(false);
        }
    }
    const Picture picture = Render(*world, "fog");
    ASSERT_TRUE(picture.loaded());
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Color far = picture.At(camera->WorldToScreenPoint({0, 0, 75}));
    EXPECT_TRUE(Close(far, RenderSettings::fogColor)) << "past the fog's end only the fog colour is left";
    const Color nearFloor = picture.At(kWidth / 2, 5);
    EXPECT_GT(nearFloor.g, nearFloor.r + 0.15f) << "the green floor close by shows its own colour";
    // Here the wider tolerance makes the check stricter: some channel must differ from the fog by
    // more than 0.15.
    EXPECT_FALSE(Close(nearFloor, RenderSettings::fogColor, 0.15f));
}

TEST_F(DemoRenderTest, BloomGlowsAroundBrightObjectsOnlyWhileSwitchedOn) {
    auto withBloom = LoadDemo();
    const Picture glowing = Render(*withBloom, "bloom-on");
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const Vector3 torus = camera->WorldToScreenPoint(withBloom->Find("Torus")->transform().position());
    // The torus's screen point is already saved, so the first world can go before the second loads
    // and brings its own camera.
    withBloom.reset();

    auto withoutBloom = LoadDemo();
    withoutBloom->FindObjectOfType<PostProcessVolume>()->profile.bloom.enabled = false;
    const Picture plain = Render(*withoutBloom, "bloom-off");
    ASSERT_TRUE(glowing.loaded() && plain.loaded());
    // The same square is measured in both pictures, so the torus's own brightness cancels out and
    // the glow remains.
    EXPECT_GT(glowing.MeanBrightness(torus, 25), plain.MeanBrightness(torus, 25) + 0.02f);
    // Dim parts of the picture stay as they were.
    EXPECT_TRUE(Close(glowing.At(kWidth / 2, kHeight - 3), plain.At(kWidth / 2, kHeight - 3), 2.5f / 255));
}

TEST_F(DemoRenderTest, OpenGlEsDrawsTheSamePicture) {
    auto desktopWorld = LoadDemo();
    const Picture desktop = Render(*desktopWorld, "desktop");
    desktopWorld.reset();
    auto esWorld = LoadDemo();
    const Picture es = Render(*esWorld, "es", true);
    ASSERT_TRUE(desktop.loaded() && es.loaded());
    // Fixed pixels in the 270 x 480 picture, from near the top to near the bottom; z is unused.
    for (Vector3 p : {Vector3{135, 470, 0}, Vector3{135, 240, 0}, Vector3{60, 200, 0}, Vector3{135, 20, 0}}) {
        EXPECT_TRUE(Close(es.At(p), desktop.At(p), 3.0f / 255)) << "at " << p.x << ", " << p.y;
    }
}

TEST_F(DemoRenderTest, ScreenshotThatCannotBeWrittenFailsTheRun) {
    World world;
    world.CreateGameObject("Camera")->AddComponent<Camera>();
    testing::internal::CaptureStderr();
    // The missing parent folders make only the writing fail. The capture ends before the message
    // is checked, so a failure can print normally.
    EXPECT_FALSE(frontend::RenderToPng(world, 64, 64, 1, (folder / "no/such/folder/shot.png").string()));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("screenshot: cannot write"), std::string::npos) << message;
}

}  // namespace
