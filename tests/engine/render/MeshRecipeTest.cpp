#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRecipe.h"
#include "tests/engine/render/MeshChecks.h"

using namespace engine;
using namespace meshchecks;

namespace {

MeshPart Part(std::string shape) {
    MeshPart part;
    part.shape = std::move(shape);
    return part;
}

size_t SphereVertices(int subdivisions) {
    Mesh sphere;
    MeshBuilder(sphere).AddSphere(1, subdivisions);
    return sphere.positions.size();
}

TEST(MeshRecipeTest, CopiesTurnAboutUpAndMirrorsDoubleThem) {
    MeshRecipe recipe;
    MeshPart ear = Part("sphere");
    ear.subdivisions = 1;
    ear.radius = 0.2f;
    ear.position = {0.5f, 0, 0.1f};
    ear.copies = 3;
    ear.mirrorX = true;
    recipe.parts = {ear};
    EXPECT_TRUE(recipe.Build().empty());
    recipe.MarkChanged();
    EXPECT_EQ(recipe.positions.size(), 6 * SphereVertices(1));
    // Each copy is a whole ball facing out; they meet nowhere.
    EXPECT_EQ(OpenEdges(recipe), 0);
    EXPECT_EQ(FacesAgainstTheirNormals(recipe), 0);
    // The second copy is a third of a turn round, the mirror of the first across x.
    const size_t ball = SphereVertices(1);
    EXPECT_NEAR(recipe.positions[0].x, -recipe.positions[ball].x, 1e-5f);
    EXPECT_NEAR(recipe.positions[0].z, recipe.positions[ball].z, 1e-5f);
    EXPECT_NEAR(recipe.bounds().center.y, 0, 1e-5f);
}

TEST(MeshRecipeTest, ColourBlendsFromTheBottomAndFlatShadingSplitsCorners) {
    MeshRecipe recipe;
    MeshPart body = Part("capsule");
    body.color = Color::red();
    body.colorBottom = Color::blue();
    body.flat = true;
    body.segments = 8;
    body.rings = 2;
    recipe.parts = {body};
    ASSERT_TRUE(recipe.Build().empty());
    EXPECT_EQ(recipe.positions.size(), 3u * recipe.triangleCount());
    EXPECT_EQ(FacesAgainstTheirNormals(recipe), 0);
    for (size_t i = 0; i < recipe.positions.size(); ++i) {
        const float t = recipe.positions[i].y + 0.5f;  // the capsule runs from -0.5 to 0.5
        EXPECT_NEAR(recipe.colors[i].r, t, 1e-4f);
        EXPECT_NEAR(recipe.colors[i].b, 1 - t, 1e-4f);
    }
}

TEST(MeshRecipeTest, NoiseMovesSharedCornersTogether) {
    MeshRecipe recipe;
    MeshPart rock = Part("lathe");
    rock.points = {{0, -0.5f}, {0.5f, 0}, {0, 0.5f}};
    rock.noise = 0.1f;
    recipe.parts = {rock};
    ASSERT_TRUE(recipe.Build().empty());
    EXPECT_EQ(OpenEdges(recipe), 0) << "the seam and the poles stay closed";
    EXPECT_EQ(FacesAgainstTheirNormals(recipe), 0);
}

TEST(MeshRecipeTest, SmoothingRoundsALatheOutlineAndKeepsItsSharpEdges) {
    MeshRecipe recipe;
    MeshPart cup = Part("lathe");
    cup.segments = 8;
    // A base disc (sharp rim) and a curved wall closed on the axis at the top.
    cup.points = {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0.6f, 0.5f}, {0.3f, 1}, {0, 1.1f}};
    cup.smooth = 2;
    recipe.parts = {cup};
    ASSERT_TRUE(recipe.Build().empty());
    // The base's one segment gains 2 points, the wall's three gain 6: 4 + 10 rings.
    EXPECT_EQ(recipe.positions.size(), 14u * 9);
    EXPECT_EQ(OpenEdges(recipe), 0);
    EXPECT_EQ(FacesAgainstTheirNormals(recipe), 0);
    // The rim stays sharp: the base's last ring faces down, the wall's first faces out.
    EXPECT_NEAR(recipe.normals[3 * 9].y, -1, 1e-4f);
    EXPECT_LT(recipe.normals[4 * 9].y, 0.5f);
    // Between the given points the wall bulges past the straight line joining them.
    for (size_t ring = 4; ring < 14; ++ring) {
        const Vector3 p = recipe.positions[ring * 9];
        if (p.y > 0.55f && p.y < 0.95f) {
            EXPECT_GT(p.x, 0.6f - 0.6f * (p.y - 0.5f)) << "ring " << ring;
        }
    }
}

class MeshRecipeAssetTest : public ::testing::Test {
protected:
    void SetUp() override { db.SetRoot(std::string(GOBBLER_FIXTURES_DIR) + "/models"); }
    void TearDown() override { db.SetRoot(GOBBLER_ASSETS_DIR); }

    AssetDatabase& db = AssetDatabase::Get();
    LogCapture log;
};

TEST_F(MeshRecipeAssetTest, ARecipeLoadsAndBuildsAnObjFileIntoItself) {
    auto* mesh = db.Load<Mesh>("Spikes");
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(db.errors().empty());
    ASSERT_NE(dynamic_cast<MeshRecipe*>(mesh), nullptr);
    const size_t ball = SphereVertices(1);
    EXPECT_EQ(mesh->positions.size(), ball + 8 * 4);
    ASSERT_EQ(mesh->colors.size(), mesh->positions.size());
    EXPECT_EQ(mesh->colors[0], Color::red());
    // The OBJ's own colours come through under the part's white.
    EXPECT_EQ(mesh->colors[ball], Color(0, 1, 0, 1));
    EXPECT_GT(mesh->bounds().size().x, 2.2f);
}

TEST_F(MeshRecipeAssetTest, PartsThatCannotBeBuiltAreLeftOutAndNamed) {
    auto* mesh = db.Load<Mesh>("Blob");
    ASSERT_NE(mesh, nullptr);
    const std::vector<std::string> expected = {
        "models/Blob.json: parts[0]: shape: unknown shape \"blob\"",
        "models/Blob.json: parts[1]: mesh: expected a mesh asset",
        "models/Blob.json: parts[2]: points: a lathe needs at least 2",
        "models/Blob.json: parts[3]: segments: expected at least 3",
        "models/Blob.json: parts[4]: subdivisions: expected 0 to 5",
        "models/Blob.json: parts[5]: copies: expected at least 1",
    };
    EXPECT_EQ(db.errors(), expected);
    EXPECT_EQ(mesh->positions.size(), 12u) << "the one good part is built";
}

TEST_F(MeshRecipeAssetTest, ABrokenObjFileIsAnErrorAndNoMesh) {
    EXPECT_EQ(db.Load<Mesh>("Broken"), nullptr);
    EXPECT_EQ(db.errors(), std::vector<std::string>{"models/Broken.obj: line 3: face corner \"3\" points past the list it indexes"});
}

}  // namespace
