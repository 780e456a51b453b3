#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

constexpr int kSize = 64;

// Small hand-made scenes with flat unlit colours, so every sampled pixel has one right answer.
class PipelineRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetDatabase::Get().SetRoot(GOBBLER_ASSETS_DIR);
        RenderSettings::Reset();
        unlit = AssetDatabase::Get().Load<Shader>("shaders/Unlit");
        ASSERT_NE(unlit, nullptr);
        path = (std::filesystem::temp_directory_path() / ("gobbler-pipeline-" + std::to_string(::getpid()) + ".png")).string();
    }
    void TearDown() override {
        std::filesystem::remove(path);
        Screen::Reset();
    }

    Camera* AddCamera(float depth, CameraClearFlags clear, Color background, int32_t mask) {
        GameObject* go = world.CreateGameObject("Camera");
        auto* camera = go->AddComponent<Camera>();
        camera->depth = depth;
        camera->clearFlags = clear;
        camera->backgroundColor = background;
        camera->cullingMask = mask;
        return camera;
    }

    GameObject* AddQuad(Vector3 position, float size, Color color, int layer) {
        materials.push_back(std::make_unique<Material>(unlit));
        materials.back()->SetColor(color);
        GameObject* go = world.CreateGameObject("Quad");
        go->layer = layer;
        go->transform().localPosition = position;
        go->transform().localScale = {size, size, 1};
        auto* r = go->AddComponent<MeshRenderer>();
        r->primitive = "quad";
        r->sharedMaterial = materials.back().get();
        return go;
    }

    // Renders one frame and reads back the pixel under each world point as `camera` sees it.
    std::vector<Color> RenderAndSample(const std::vector<std::pair<Camera*, Vector3>>& points) {
        EXPECT_TRUE(frontend::RenderToPng(world, kSize, kSize, 1, path));
        int w = 0, h = 0, channels = 0;
        stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
        std::vector<Color> colors;
        if (!data) return colors;
        for (const auto& [camera, point] : points) {
            const Vector3 s = camera->WorldToScreenPoint(point);
            const int x = static_cast<int>(s.x);
            const int y = h - 1 - static_cast<int>(s.y);  // the PNG starts at the top
            const stbi_uc* p = data + (static_cast<size_t>(y) * w + x) * 3;
            colors.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1});
        }
        stbi_image_free(data);
        return colors;
    }

    static ::testing::AssertionResult Is(Color actual, Color expected) {
        const float worst = std::max({std::fabs(actual.r - expected.r), std::fabs(actual.g - expected.g), std::fabs(actual.b - expected.b)});
        if (worst < 0.02f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ")";
    }

    World world;
    Shader* unlit = nullptr;
    std::vector<std::unique_ptr<Material>> materials;
    std::string path;
};

TEST_F(PipelineRenderTest, CamerasDrawInDepthOrderWithTheirClearsRectsMasksAndLayerDistances) {
    constexpr int kNear = 3;
    // Added first but drawn last: the right half shows only layer 3, nearer than 10 units.
    Camera* overlay = AddCamera(1, CameraClearFlags::SolidColor, Color::black(), 1 << kNear);
    overlay->rect = Rect(0.5f, 0, 0.5f, 1);
    overlay->layerCullDistances[kNear] = 10;
    Camera* full = AddCamera(0, CameraClearFlags::SolidColor, Color::red(), -1);
    AddQuad({0, 0, 5}, 20, Color::green(), 0);     // fills the whole view
    AddQuad({0, 0, 4}, 1, Color::blue(), kNear);    // a small square in front of it
    AddQuad({0, 0, 20}, 40, Color::white(), kNear); // too far for the overlay's layer distance

    const std::vector<Color> seen = RenderAndSample({
        {full, {-2, 1.5f, 5}},       // left half: the full camera's green
        {overlay, {0, 0, 4}},        // the overlay's own view of the square, in its half
        {overlay, {0.4f, 1.5f, 5}},  // its background: black, no green (masked), no white (too far)
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(Is(seen[0], Color::green()));
    EXPECT_TRUE(Is(seen[1], Color::blue()));
    EXPECT_TRUE(Is(seen[2], Color::black())) << "drawn after the full camera, over its half";
}

TEST_F(PipelineRenderTest, TexturesShowTheRightWayUpAndFogFadesToItsColour) {
    Camera* camera = AddCamera(0, CameraClearFlags::SolidColor, Color::black(), -1);
    // Top row red, bottom row blue, as a picture file would have them.
    Texture picture(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    GameObject* quad = AddQuad({0, 0, 5}, 2, Color::white(), 0);
    materials.back()->SetMainTexture(&picture);
    AddQuad({0, 0, 60}, 200, Color::white(), 0);  // far behind, beyond the fog's end
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(0.2f, 0.6f, 0.4f);
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 50;

    const std::vector<Color> seen = RenderAndSample({
        {camera, quad->transform().TransformPoint({0, 0.3f, 0})},
        {camera, quad->transform().TransformPoint({0, -0.3f, 0})},
        {camera, {30, 30, 60}},
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[0].r, 0.9f) << "the picture's top row at the top of the quad";
    EXPECT_GT(seen[1].b, 0.9f) << "its bottom row at the bottom";
    EXPECT_TRUE(Is(seen[2], RenderSettings::fogColor));
}

}  // namespace
