/*
 * Checks which renderers end up in a camera's draw list and in what order. The two pure tests at
 * the top try the layer and distance rule and the frustum test on plain values. The fixture then
 * runs both through DrawList::Build, which takes the camera, the renderers gathered by the world's
 * RenderScene and a fallback material, and splits the result into opaque and transparent items.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/LayerCulling.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"

using namespace engine;

namespace {

TEST(LayerCullingTest, MaskAndPerLayerDistance) {
    // An entry of 0 means the layer has no distance of its own and uses the far plane, 100 in the
    // calls below. Only layer 8 has its own limit.
    std::vector<float> distances(32, 0.0f);
    distances[8] = 20;
    struct Case {
        int32_t mask;
        int layer;
        float distance;
        bool drawn;
    };
    // The mask has one bit per layer: -1 sets all 32, and ~(1 << 3) clears just bit 3, so layer 3
    // fails even at distance 1. Layer 32 has no bit and is refused under any mask.
    const Case cases[] = {
        {-1, 0, 50, true},             // everything, default distance = far plane
        {-1, 0, 150, false},           // past the far plane
        {~(1 << 3), 3, 1, false},      // layer left out of the mask
        {1 << 3, 3, 1, true},
        {-1, 8, 19.5f, true},          // within the layer's own distance
        {-1, 8, 20.5f, false},         // past it, though well within the far plane
        {static_cast<int32_t>(0x80000000u), 31, 1, true},  // the sign bit is layer 31
        {-1, 32, 1, false},            // no such layer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PassesLayerCulling(c.mask, distances, 100, c.layer, c.distance), c.drawn)
            << "mask " << c.mask << " layer " << c.layer << " distance " << c.distance;
    }
    // A short or empty list means the far plane for every layer.
    EXPECT_TRUE(PassesLayerCulling(-1, {}, 100, 8, 99));
}

TEST(FrustumTest, BoxesInsidePartlyInsideAndOutside) {
    const Matrix4x4 clip = Matrix4x4::Perspective(60, 1, 1, 100);
    // The planes come from the projection alone, with no view matrix, so the boxes are given in
    // camera space with +z ahead.
    const Frustum f = Frustum::FromMatrix(clip);
    EXPECT_TRUE(f.Intersects(Bounds({0, 0, 10}, {1, 1, 1})));
    EXPECT_TRUE(f.Intersects(Bounds({0, 0, 100.2f}, {1, 1, 1})));  // straddles the far plane
    EXPECT_FALSE(f.Intersects(Bounds({0, 0, -5}, {1, 1, 1})));     // behind
    EXPECT_FALSE(f.Intersects(Bounds({0, 0, 0.3f}, {0.2f, 0.2f, 0.2f})));  // before the near plane
    EXPECT_FALSE(f.Intersects(Bounds({30, 0, 10}, {1, 1, 1})));    // far to the right
    // The box's centre at 6.5 is already outside the edge at 5.77; testing centres alone would
    // lose it and the one at 100.2.
    EXPECT_TRUE(f.Intersects(Bounds({6.5f, 0, 10}, {2, 2, 2})));    // across the right edge (tan 30 * 10 = 5.77)
}

// Two of the materials share one shader, so grouping by shader would not be enough to keep them
// apart. The camera stays at the origin looking along +z, which makes the depth of an item equal
// to its z.
class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        AssetDatabase::Get().SetRoot(GOBBLER_ASSETS_DIR);
        GameObject* camObject = world.CreateGameObject("Camera");
        camera = camObject->AddComponent<Camera>();
        opaqueA.shader = AssetDatabase::Get().Load<Shader>("shaders/Lit");
        opaqueB.shader = opaqueA.shader;
        glass.shader = AssetDatabase::Get().Load<Shader>("shaders/LitTransparent");
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on
        // both shaders.
        ASSERT_TRUE(opaqueA.shader);
        ASSERT_TRUE(glass.shader);
    }

    // The renderer refers to the fixture's material rather than a copy, so items can be compared
    // by address. The object has no parent, so its local position is its world position.
    MeshRenderer* Add(const char* name, Vector3 position, Material& material, const char* primitive = "cube", int layer = 0) {
        GameObject* go = world.CreateGameObject(name);
        go->layer = layer;
        go->transform().localPosition = position;
        auto* r = go->AddComponent<MeshRenderer>();
        r->primitive = primitive;
        r->sharedMaterial = &material;
        return r;
    }

    // Builds from the state at the moment of the call: add the objects and set up the camera
    // first. opaqueA is the fallback for renderers without a material.
    DrawList Build() {
        DrawList list;
        list.Build(*camera, world.System<RenderScene>().renderers(), &opaqueA);
        return list;
    }

    World world;
    Camera* camera = nullptr;
    Material opaqueA, opaqueB, glass;
};

TEST_F(DrawListTest, CullsByMaskLayerDistanceAndView) {
    camera->cullingMask = ~(1 << 5);
    // Only layer 9 is shortened, so depths 14 and 16 on it fall on either side of 15. Other layers
    // still reach the far plane.
    camera->layerCullDistances[9] = 15;
    Add("seen", {0, 0, 10}, opaqueA);
    Add("hidden layer", {0, 0, 10}, opaqueA, "cube", 5);
    Add("near enough", {0, 0, 14}, opaqueA, "cube", 9);
    Add("too far for its layer", {0, 0, 16}, opaqueA, "cube", 9);
    Add("behind", {0, 0, -10}, opaqueA);
    Add("off to the side", {40, 0, 10}, opaqueA);
    Add("past far", {0, 0, 2000}, opaqueA);
    Add("disabled", {0, 0, 10}, opaqueA)->SetEnabled(false);
    const DrawList list = Build();
    ASSERT_EQ(list.opaque.size(), 2u);
    EXPECT_TRUE(list.transparent.empty());
    // Both items have the same material and mesh, and the nearer one is expected first.
    EXPECT_FLOAT_EQ(list.opaque[0].depth, 10);
    EXPECT_FLOAT_EQ(list.opaque[1].depth, 14);
}

TEST_F(DrawListTest, OpaqueGroupsByMaterialTransparentGoesBackToFront) {
    Add("a1", {0, 0, 30}, opaqueA);
    Add("b1", {0, 0, 20}, opaqueB);
    Add("a2", {0, 0, 10}, opaqueA, "sphere");
    Add("a3", {1, 0, 12}, opaqueA);
    Add("glass near", {0, 0, 5}, glass);
    Add("glass far", {0, 0, 25}, glass);
    // At depth 40 it would be drawn first of the three by distance alone.
    MeshRenderer* onTop = Add("glass on top", {0, 0, 40}, glass);
    onTop->sortingOrder = 1;
    const DrawList list = Build();
    ASSERT_EQ(list.opaque.size(), 4u);
    // Items of one material sit together, and within a material those of one mesh.
    int materialChanges = 0;
    int meshChanges = 0;
    for (size_t i = 1; i < list.opaque.size(); ++i) {
        materialChanges += list.opaque[i].material != list.opaque[i - 1].material;
        meshChanges += list.opaque[i].mesh != list.opaque[i - 1].mesh;
    }
    // Sorting by depth alone would give a2, a3, b1, a1 at 10, 12, 20 and 30, with two changes of
    // material. With the three opaqueA items together there is one.
    EXPECT_EQ(materialChanges, 1);
    EXPECT_LE(meshChanges, 2);
    ASSERT_EQ(list.transparent.size(), 3u);
    EXPECT_FLOAT_EQ(list.transparent[0].depth, 25);
    EXPECT_FLOAT_EQ(list.transparent[1].depth, 5);
    EXPECT_FLOAT_EQ(list.transparent[2].depth, 40);  // higher sorting order draws last whatever its distance
}

TEST_F(DrawListTest, RendererWithoutMaterialUsesTheFallbackAndWithoutMeshIsSkipped) {
    // Starts with opaqueB, so finding opaqueA in the list shows that it came from the argument to
    // Build.
    Add("no material", {0, 0, 10}, opaqueB)->sharedMaterial = nullptr;
    Add("no mesh", {0, 0, 10}, opaqueB, "");
    const DrawList list = Build();
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].material, &opaqueA);
}

}  // namespace
