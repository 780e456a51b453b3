/*
 * Builds each shape of a table with MeshBuilder and checks the mesh in three ways: vertex and
 * triangle counts, normals against winding, and a closed surface of the right volume. The shapes
 * are made afresh for every check, and the fault counters come from the meshchecks helpers.
 * Separate tests cover an open lathe and the joining of coloured parts with Append.
 */
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshBuilder.h"
#include "tests/engine/render/MeshChecks.h"

using namespace engine;
using namespace meshchecks;

namespace {

// One shape and what its mesh must come to. The tolerance is relative: the plain icosahedron
// encloses about 2.54 of the sphere's 4.19, some 39% less, hence its 0.4.
struct ShapeCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    size_t vertices;
    int triangles;
    double volume;     // what the smooth shape encloses
    double tolerance;  // share of it the facets may miss
};

// The rounded box's volume: the core, its six slabs, twelve quarter cylinders, eight corner spheres.
double RoundedBoxVolume(double a, double b, double c, double r) {
    // For a 2 x 1 x 1 box with radius 0.25 the core is 1.5 x 0.5 x 0.5. The four terms are 0.375 +
    // 0.875 + 0.491 + 0.065, about 1.806.
    const double x = a - 2 * r;
    const double y = b - 2 * r;
    const double z = c - 2 * r;
    return x * y * z + 2 * r * (x * y + y * z + x * z) + Mathf::PI * r * r * (x + y + z) + 4.0 / 3.0 * Mathf::PI * r * r * r;
}

// The counts are spelled out as sums. Three subdivisions split each of 20 faces into 64. A lathe
// of 32 segments has 33 columns, as the seam is doubled, and its two zero-length profile steps add
// no triangles. An extruded outline of n corners needs 2n vertices for the caps and 4n for the
// sides, with 2n side triangles and n - 2 for each cap.
const ShapeCase kShapes[] = {
    {"icosphere", [](MeshBuilder& b) { b.AddSphere(1, 3); }, 10 * 64 + 2, 20 * 64, 4.0 / 3.0 * Mathf::PI, 0.02},
    {"icosahedron", [](MeshBuilder& b) { b.AddSphere(1, 0); }, 12, 20, 4.0 / 3.0 * Mathf::PI, 0.4},
    // A can: the repeated corners make sharp rims; the poles close it.
    {"lathe",
     [](MeshBuilder& b) { b.AddLathe(std::vector<Vector2>{{0, 0}, {1, 0}, {1, 0}, {1, 2}, {1, 2}, {0, 2}}, 32); },
     6 * 33, 32 + 64 + 32, 2 * Mathf::PI, 0.01},
    // An L: concave, so the caps need real ear clipping.
    {"extrude",
     [](MeshBuilder& b) { b.AddExtrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0.5f); }, 6 * 6, 2 * 6 + 2 * 4,
     1.5, 1e-5},
    {"star extrude",
     [](MeshBuilder& b) {
         std::vector<Vector2> star;
         // Outer and inner corners alternate, 36 degrees apart. They run clockwise from the top,
         // while the L above runs counter-clockwise; both must come out with their faces pointing
         // outward.
         for (int k = 0; k < 10; ++k) {
             const float angle = Mathf::PI * k / 5;
             const float r = k % 2 ? 0.4f : 1.0f;
             star.push_back({r * std::sin(angle), r * std::cos(angle)});
         }
         b.AddExtrude(star, 1);
     },
     60, 20 + 16, 10 * 0.5 * 0.4 * std::sin(Mathf::PI / 5), 1e-4},
    {"rounded box", [](MeshBuilder& b) { b.AddRoundedBox({2, 1, 1}, 0.25f, 3); }, 6 * 8 * 8, 6 * 2 * 7 * 7,
     RoundedBoxVolume(2, 1, 1, 0.25), 0.01},
    // All rounding, no flat middle: a sphere made of six bulging faces.
    {"rounded cube", [](MeshBuilder& b) { b.AddRoundedBox({1, 1, 1}, 0.5f, 3); }, 6 * 7 * 7, 6 * 2 * 6 * 6,
     4.0 / 3.0 * Mathf::PI * 0.125, 0.05},
    {"box", [](MeshBuilder& b) { b.AddRoundedBox({1, 2, 3}, 0, 4); }, 24, 12, 6, 1e-5},
    {"capsule", [](MeshBuilder& b) { b.AddCapsule(0.5f, 2, 24, 8); }, 2 * 9 * 25, 24 * 2 * 16,
     Mathf::PI * 0.25 + 4.0 / 3.0 * Mathf::PI * 0.125, 0.03},
    {"torus", [](MeshBuilder& b) { b.AddTorus(1, 0.25f, 48, 16); }, 17 * 49, 48 * 2 * 16,
     2 * Mathf::PI * Mathf::PI * 0.0625, 0.04},
};

class MeshBuilderShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshBuilderShapeTest, CountsFollowTheFormula) {
    Mesh mesh;
    MeshBuilder builder(mesh);
    GetParam().build(builder);
    EXPECT_EQ(mesh.positions.size(), GetParam().vertices);
    EXPECT_EQ(mesh.triangleCount(), GetParam().triangles);
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
    EXPECT_TRUE(mesh.MarkChanged().empty());
}

// Each helper counts faults, so 0 means that no normal, triangle or winding in the whole mesh is
// wrong.
TEST_P(MeshBuilderShapeTest, NormalsAreUnitAndAgreeWithTheWinding) {
    Mesh mesh;
    MeshBuilder builder(mesh);
    GetParam().build(builder);
    EXPECT_EQ(UnitNormalFaults(mesh), 0);
    EXPECT_EQ(DegenerateTriangles(mesh), 0);
    EXPECT_EQ(FacesAgainstTheirNormals(mesh), 0);
}

TEST_P(MeshBuilderShapeTest, SurfaceIsClosedAndEnclosesItsVolume) {
    Mesh mesh;
    MeshBuilder builder(mesh);
    GetParam().build(builder);
    // The box has 24 vertices for 8 corners, so edges must be matched by position; by index every
    // sharp edge and seam would look open.
    EXPECT_EQ(OpenEdges(mesh), 0);
    // Positive: the faces point out. The size: nothing is missing or doubled.
    const double volume = SignedVolume(mesh);
    EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * GetParam().tolerance);
    EXPECT_LE(volume, GetParam().volume * (1 + 1e-5)) << "facets inside a smooth shape enclose less of it";
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshBuilderShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "rounded box" becomes "rounded_box". Names must still
                             // differ after this.
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(MeshBuilderTest, AnOpenLatheIsOpenOnlyAtItsEnds) {
    Mesh mesh;
    MeshBuilder(mesh).AddLathe(std::vector<Vector2>{{1, 0}, {1.2f, 0.5f}, {1, 1}}, 12);
    // A tube open at both ends: one ring of edges each.
    EXPECT_EQ(OpenEdges(mesh), 2 * 12);
    EXPECT_EQ(FacesAgainstTheirNormals(mesh), 0);
    // The bulge's normal in the middle points straight out.
    EXPECT_NEAR(mesh.normals[13].x, 1, 1e-5f);
    // Each ring has 12 + 1 vertices, so index 13 is the first one of the middle ring. The profile
    // slopes out and back in equally there, which cancels the normal's y.
    EXPECT_NEAR(mesh.normals[13].y, 0, 1e-5f);
}

TEST(MeshBuilderTest, AppendPlacesTintsAndKeepsMirroredFacesOutward) {
    Mesh part;
    MeshBuilder(part).AddSphere(1, 1);
    Mesh model;
    MeshBuilder builder(model);
    builder.AddRoundedBox({1, 1, 1}, 0, 0);  // white until something colours the mesh
    const size_t boxVertices = model.positions.size();
    const Matrix4x4 placed = Matrix4x4::TRS({3, 0, 0}, Quaternion::Euler(0, 30, 0), {0.5f, 0.5f, 0.5f});
    builder.Append(part, placed, Color::red());
    // Mirroring reverses the winding, so Append has to turn these triangles round or they would
    // face inward.
    builder.Append(part, Matrix4x4::Scale({-1, 1, 1}) * placed, Color::blue());

    // The box was added before there were any colours, so the first Append must also fill in white
    // for its vertices.
    ASSERT_EQ(model.colors.size(), model.positions.size());
    EXPECT_EQ(model.colors[0], Color::white());
    EXPECT_EQ(model.colors[boxVertices], Color::red());
    EXPECT_EQ(model.colors.back(), Color::blue());
    EXPECT_NEAR(model.positions[boxVertices].x - 3, part.positions[0].x * 0.5f * std::cos(30 * Mathf::Deg2Rad) +
                                                         part.positions[0].z * 0.5f * std::sin(30 * Mathf::Deg2Rad),
                1e-5f);
    // The last vertices of the two copies come from the same vertex of part, so their x values are
    // opposite.
    EXPECT_NEAR(model.positions.back().x, -model.positions[boxVertices + part.positions.size() - 1].x, 1e-5f);
    EXPECT_EQ(FacesAgainstTheirNormals(model), 0);
    EXPECT_EQ(UnitNormalFaults(model), 0);
    EXPECT_EQ(OpenEdges(model), 0);
    // A scale of 0.5 leaves 0.5^3 = 0.125 of the volume. If the mirrored copy were inside out, it
    // would cancel the other one instead of adding to it.
    EXPECT_NEAR(SignedVolume(model), 1 + 2 * SignedVolume(part) * 0.125, 1e-4);
}

TEST(MeshBuilderTest, VerticesAddedAfterColoursAreWhite) {
    Mesh part;
    MeshBuilder(part).AddSphere(1, 0);
    Mesh model;
    MeshBuilder builder(model);
    builder.Append(part, Matrix4x4::identity(), Color::green());
    builder.AddSphere(1, 0);
    // An unsplit sphere has 12 vertices: 0 to 11 are the green part and 12 to 23 the sphere added
    // later.
    ASSERT_EQ(model.colors.size(), 24u);
    EXPECT_EQ(model.colors[11], Color::green());
    EXPECT_EQ(model.colors[12], Color::white());
}

}  // namespace
