/*
 * Checks that the renderer's GPU copies follow the life and content of the objects they were made
 * from. The fixture opens one off-screen window and a GL renderer belonging to the world, and each
 * Frame() ticks that world, which draws it. Tests then change or destroy meshes, textures and
 * materials between frames, and either ask the renderer what it still holds or read pixels back.
 * The GL context must exist before the renderer is initialised and until it is released.
 */
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/gl/GlRenderer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// The renderer in an off-screen context that stays open between frames, so its caches can be
// asked what they still hold.
class DrawCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetDatabase::Get().SetRoot(GOBBLER_ASSETS_DIR);
        // Has to be set before SDL_Init, which picks the video driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        std::string error;
        window = frontend::SdlWindow::Open("test", 64, 64, true, false, error);
        ASSERT_NE(window, nullptr) << error;
        Screen::SetResolution(64, 64);
        renderer = &world.System<gl::GlRenderer>();
        ASSERT_TRUE(renderer->Initialise(window->gles(), error)) << error;
        world.CreateGameObject("Camera")->AddComponent<Camera>()->transform().localPosition = {0, 0, -5};
        canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // Releasing comes first, while the window's GL context still exists; the window then goes
        // before SDL itself. The null check matters because TearDown also runs when an assertion
        // ends SetUp early.
        if (renderer) renderer->Release();
        window.reset();
        SDL_Quit();
        unsetenv("SDL_VIDEODRIVER");
        Screen::Reset();
    }

    // The caller keeps ownership of the mesh and material, which lets a test destroy them while
    // the shape remains.
    MeshRenderer* AddShape(Mesh* mesh, Material* material) {
        auto* r = world.CreateGameObject("Shape")->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->sharedMaterial = material;
        return r;
    }

    void Frame() { world.Tick(1 / 60.0f); }

    // The frame's pixel at (x, y) from the bottom-left, before the swap.
    Color PixelAt(int x, int y) const {
        // Reads one RGBA pixel, four bytes, from the current GL context; the alpha read is
        // replaced by 1.
        uint8_t p[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }

    World world;
    std::unique_ptr<frontend::SdlWindow> window;
    gl::GlRenderer* renderer = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(DrawCacheTest, DestroyedMeshesTexturesAndMaterialsLeaveNoGpuCopyBehind) {
    Shader* unlit = AssetDatabase::Get().Load<Shader>("shaders/Unlit");
    auto keptMesh = std::make_unique<Mesh>(*Mesh::Primitive("cube"));
    auto keptMaterial = std::make_unique<Material>(unlit);
    AddShape(keptMesh.get(), keptMaterial.get());

    auto mesh = std::make_unique<Mesh>(*Mesh::Primitive("sphere"));
    auto texture = std::make_unique<Texture>(1, 1, std::vector<uint8_t>{255, 0, 0, 255});
    auto material = std::make_unique<Material>(unlit);
    material->SetMainTexture(texture.get());
    AddShape(mesh.get(), material.get());
    // A renderer's private material dies with its object.
    MeshRenderer* recoloured = AddShape(keptMesh.get(), keptMaterial.get());
    Material* privateMaterial = recoloured->material();
    privateMaterial->SetColor(Color::green());
    // A picture drawn by the UI only.
    auto uiTexture = std::make_unique<Texture>(1, 1, std::vector<uint8_t>{0, 0, 255, 255});
    GameObject* icon = world.CreateGameObject("Icon", &canvas->transform());
    icon->AddComponent<RectTransform>();
    icon->AddComponent<Image>()->sprite = uiTexture.get();

    Frame();
    // The ids are noted now because the objects are gone by the time the cache is asked again.
    const int gone[] = {mesh->GetInstanceID(), texture->GetInstanceID(), material->GetInstanceID(),
                        privateMaterial->GetInstanceID(), uiTexture->GetInstanceID()};
    // Without this check, the later one would also pass if nothing had ever been cached.
    for (int id : gone) ASSERT_TRUE(renderer->HoldsGpuCopyOf(id)) << "drawn, so cached: " << id;

    mesh.reset();
    texture.reset();
    material.reset();
    uiTexture.reset();
    Object::Destroy(&recoloured->gameObject());
    Frame();  // the deferred destruction happens at the end of this one
    // Gives the renderer a frame that starts with the private material already gone.
    Frame();

    for (int id : gone) EXPECT_FALSE(renderer->HoldsGpuCopyOf(id)) << "still cached: " << id;
    // The first shape still uses these two, so a renderer that simply emptied its cache would fail
    // here.
    EXPECT_TRUE(renderer->HoldsGpuCopyOf(keptMesh->GetInstanceID()));
    EXPECT_TRUE(renderer->HoldsGpuCopyOf(keptMaterial->GetInstanceID()));
}

TEST_F(DrawCacheTest, RowsDrawnIntoADrawnTextureReachTheScreen) {
    // Top row red, bottom row blue, over the whole screen.
    Texture picture(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    GameObject* cover = world.CreateGameObject("Cover", &canvas->transform());
    auto* rt = cover->AddComponent<RectTransform>();
    // Anchors on opposite corners with no extra size stretch the image over the whole canvas.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    cover->AddComponent<Image>()->sprite = &picture;
    Frame();
    // Each texture row fills 32 of the 64 screen rows, so y = 48 and y = 16 sit mid-row, away from
    // the border between the colours.
    EXPECT_GT(PixelAt(32, 48).r, 0.9f);
    EXPECT_GT(PixelAt(32, 16).b, 0.9f);

    const uint8_t green[] = {0, 255, 0, 255};
    // Overwrites the first row, the top one, in the same texture object. The sprite is not
    // assigned again, so the renderer has to notice the new content by itself.
    picture.SetRegion(0, 0, 1, 1, green);
    Frame();
    EXPECT_GT(PixelAt(32, 48).g, 0.9f) << "the changed row";
    EXPECT_GT(PixelAt(32, 16).b, 0.9f) << "the row left alone";
}

}  // namespace
