/*
 * Checks the built-in primitive meshes against a table of sizes and counts, and checks how a mesh
 * filled in by hand is completed and repaired. The primitives are fetched by name, so their tests
 * walk the list of names and also ask for one that does not exist. The other tests assign
 * positions and indices directly and then call MarkChanged, which fills in normals, raises the
 * version and returns a line of text for each repair.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "tests/engine/math/MathExpect.h"

using namespace engine;

namespace {

TEST(MeshPrimitiveTest, ShapesHaveTheirSizeAndCounts) {
    struct Case {
        const char* name;
        size_t vertices;
        int triangles;
        Vector3 size;
    };
    // Rings repeat their first vertex at the seam, so 24 segments need 25 vertices. The sphere's
    // 17 rings make 16 bands, but the bands at the two poles have one triangle per segment instead
    // of two: 24 * 2 * 16 - 2 * 24 = 720, written here as 24 * 2 * 15.
    const Case cases[] = {
        {"cube", 24, 12, {1, 1, 1}},
        {"quad", 4, 2, {1, 1, 0}},
        {"plane", 121, 200, {10, 0, 10}},
        {"sphere", 17 * 25, 24 * 2 * 15, {1, 1, 1}},
        {"capsule", 18 * 25, 24 * 2 * 16, {1, 2, 1}},
        {"cylinder", 2 * 25 + 2 * 26, 24 * 2 + 2 * 24, {1, 2, 1}},
        {"cone", 2 * 25 + 26, 24 + 24, {1, 1, 1}},
        {"torus", 17 * 49, 48 * 2 * 16, {1, 0.2f, 1}},
    };
    // A primitive added without a row in the table fails here instead of going untested.
    ASSERT_EQ(std::size(cases), Mesh::PrimitiveNames().size());
    for (const Case& c : cases) {
        const Mesh* mesh = Mesh::Primitive(c.name);
        ASSERT_NE(mesh, nullptr) << c.name;
        EXPECT_EQ(mesh->positions.size(), c.vertices) << c.name;
        EXPECT_EQ(mesh->triangleCount(), c.triangles) << c.name;
        EXPECT_EQ(mesh->normals.size(), mesh->positions.size()) << c.name;
        EXPECT_EQ(mesh->uvs.size(), mesh->positions.size()) << c.name;
        EXPECT_TRUE(Near(mesh->bounds().size(), c.size, 1e-4f)) << c.name;
        EXPECT_TRUE(Near(mesh->bounds().center, Vector3::zero(), 1e-4f)) << c.name;
        EXPECT_EQ(Mesh::Primitive(c.name), mesh) << "shared, built once";
    }
}

TEST(MeshPrimitiveTest, NormalsAreUnitAndFrontFacesWindClockwiseFromOutside) {
    for (std::string_view name : Mesh::PrimitiveNames()) {
        const Mesh& mesh = *Mesh::Primitive(name);
        for (const Vector3& n : mesh.normals) ASSERT_NEAR(n.magnitude(), 1, 1e-4f) << name;
        int facingWrong = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vector3 a = mesh.positions[mesh.indices[i]];
            const Vector3 b = mesh.positions[mesh.indices[i + 1]];
            const Vector3 c = mesh.positions[mesh.indices[i + 2]];
            // The cross product points out of the triangle's front, and its length is twice the
            // area, so a length of zero means the corners lie on one line.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            ASSERT_GT(face.magnitude(), 0) << name << " has a degenerate triangle " << i / 3;
            // The sum is left unnormalized because only the sign of the dot product matters.
            const Vector3 vertexNormals = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] +
                                          mesh.normals[mesh.indices[i + 2]];
            if (Vector3::Dot(face, vertexNormals) <= 0) ++facingWrong;
        }
        EXPECT_EQ(facingWrong, 0) << name;
    }
    // Clockwise seen from the camera (looking down +z): the quad faces it.
    EXPECT_TRUE(Near(Mesh::Primitive("quad")->normals[0], Vector3::back()));
    EXPECT_TRUE(Near(Mesh::Primitive("plane")->normals[0], Vector3::up()));
}

TEST(MeshPrimitiveTest, UnknownNameIsAnErrorOnce) {
    // Unknown names are remembered for the whole run: use one no earlier run of this test asked for.
    static int runs = 0;
    // The counter outlives a repeat within the same process: the first run asks for
    // "dodecahedron1", the next for "dodecahedron2".
    const std::string name = "dodecahedron" + std::to_string(++runs);
    LogCapture log;
    EXPECT_EQ(Mesh::Primitive(name), nullptr);
    EXPECT_EQ(Mesh::Primitive(name), nullptr);
    // Both calls return null, but the second must add nothing to the log.
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"Unknown primitive mesh \"" + name + "\""});
}

TEST(MeshTest, RecalculatedNormalsPointOutOfTheFront) {
    Mesh mesh;
    // A unit square at z = 0. For its first triangle, (0, 1, 0) x (1, 1, 0) = (0, 0, -1), so the
    // front faces back.
    mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    EXPECT_TRUE(mesh.MarkChanged().empty());
    for (const Vector3& n : mesh.normals) EXPECT_TRUE(Near(n, Vector3::back()));
    const uint32_t version = mesh.version();
    // Nothing was edited since the last call; the version must rise all the same.
    mesh.MarkChanged();
    EXPECT_GT(mesh.version(), version);
}

TEST(MeshTest, RepairsWhatDoesNotFit) {
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.normals = {{0, 0, -1}};
    mesh.uvs = {{0, 0}, {1, 1}};
    // The seventh index is left over after two triangles, and the second triangle (2, 1, -1) has a
    // negative index, so only 0, 1, 2 survives.
    mesh.indices = {0, 1, 2, 2, 1, -1, 0};
    const std::vector<std::string> repairs = mesh.MarkChanged();
    const std::vector<std::string> expected = {
        "indices: 7 is not a multiple of 3; the rest is dropped",
        "indices: triangle 1 points past the 3 positions; it is dropped",
        "normals: expected one per position; recalculated",
        "uvs: expected one per position; dropped",
    };
    EXPECT_EQ(repairs, expected);
    EXPECT_EQ(mesh.indices, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.normals.size(), 3u);
    EXPECT_TRUE(mesh.uvs.empty());
}

}  // namespace
