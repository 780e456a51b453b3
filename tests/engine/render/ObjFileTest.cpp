#include <gtest/gtest.h>

#include "engine/render/ObjFile.h"
#include "tests/engine/math/MathExpect.h"
#include "tests/engine/render/MeshChecks.h"

using namespace engine;
using namespace meshchecks;

namespace {

// The corner of the unit cube as a right-handed tool writes it (counter-clockwise fronts).
const char* kTetra = R"(# a comment
o Corner
v 0 0 0 1 0 0
v 1 0 0 0 1 0
v 0 1 0 0 0 1
v 0 0 1 1 1 1
s 1
f 2 3 4
f 1 3 2
f 1 2 4
f 1 4 3
)";

TEST(ObjFileTest, RightHandedFileBecomesOurLeftHandedMeshFacingOut) {
    std::string error;
    const auto mesh = ReadObj(kTetra, error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_EQ(mesh->positions.size(), 4u);
    EXPECT_EQ(mesh->triangleCount(), 4);
    // z is mirrored (vertices come in the order the faces first use them) ...
    EXPECT_TRUE(Near(mesh->positions[2], {0, 0, -1}));
    // ... and the faces still point out: a closed surface with the corner's volume.
    EXPECT_EQ(OpenEdges(*mesh), 0);
    EXPECT_NEAR(SignedVolume(*mesh), 1.0 / 6.0, 1e-6);
    EXPECT_EQ(FacesAgainstTheirNormals(*mesh), 0);
    ASSERT_EQ(mesh->colors.size(), 4u);
    EXPECT_EQ(mesh->colors[0], Color(0, 1, 0, 1));
}

TEST(ObjFileTest, CornersWithTextureAndNormalIndicesAndPolygons) {
    // A quad facing the tool's +z, written with every kind of corner and a negative index.
    const char* quad = R"(v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vt 1 0
vt 1 1
vn 0 0 1
f 1/1/1 2/2/1 3/3/-1 4//1
)";
    std::string error;
    const auto mesh = ReadObj(quad, error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_EQ(mesh->triangleCount(), 2);
    EXPECT_EQ(mesh->positions.size(), 4u);
    EXPECT_TRUE(mesh->colors.empty()) << "no colours given: the mesh is white";
    // Facing +z there is facing -z here, towards a camera that looks down +z.
    for (const Vector3& n : mesh->normals) EXPECT_TRUE(Near(n, Vector3::back()));
    EXPECT_EQ(FacesAgainstTheirNormals(*mesh), 0);
    EXPECT_EQ(mesh->uvs[2], Vector2(1, 1));
    EXPECT_EQ(mesh->uvs[3], Vector2(0, 0));
}

TEST(ObjFileTest, BadTextIsRefusedWithTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"v 0 0\n", "line 1: expected three numbers after \"v\""},
        {"v 0 0 0 1\n", "line 1: expected a colour of three numbers after the position"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "line 4: face corner \"4\" points past the list it indexes"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: a face needs at least three corners"},
        {"v 0 0 0\nf 1/x 1 1\n", "line 2: bad face corner \"1/x\""},
        {"v 0 0 0\ncurv 1 2\n", "line 2: unknown statement \"curv\""},
        {"v 0 0 0\n", "no faces"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_EQ(ReadObj(text, error), nullptr) << text;
        EXPECT_EQ(error, expected);
    }
}

}  // namespace
