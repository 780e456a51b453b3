#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace engine {

// Appends shapes to a mesh. Every shape winds its triangles clockwise as seen from the side its
// normals point to, and every closed shape is closed once coincident vertices are welded (seams
// and poles repeat positions so each vertex keeps its own normal and texture coordinate).
// Vertices added after the mesh has colours are white.
class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh) : mesh_(mesh) {}

    // A flat rectangle around `center` facing `normal`, `right` and `up` being its axes as seen
    // from the front (Cross(right, up) == -normal), split into a grid of cells.
    void AddGrid(Vector3 center, Vector3 right, Vector3 up, int cellsAcross, int cellsUp);

    // A point of a profile turned about the y axis: distance from the axis, height, and the normal
    // in the (outward, up) plane.
    struct ProfilePoint {
        float radius;
        float height;
        float normalOut;
        float normalUp;
    };
    // Appends the points of a circular arc of the profile, centred on the axis at `centreHeight`,
    // from `fromDeg` to `toDeg` (-90 is straight down, 90 straight up) in `steps` steps.
    static void AppendArc(std::vector<ProfilePoint>& profile, float centreHeight, float radius, float fromDeg, float toDeg,
                          int steps);
    // The surface swept by turning the profile (listed bottom to top on the outside) about y.
    // (outline + 1 columns) x points vertices.
    void AddLathe(const std::vector<ProfilePoint>& profile, int segments);
    // The same with smooth normals taken from the outline of (distance from the axis, height)
    // points, bottom to top. A point given twice makes a sharp edge; an outline that starts and ends
    // on the axis is closed.
    void AddLathe(const std::vector<Vector2>& outline, int segments);
    // A disc about the y axis at `height`, facing up or down.
    void AddDisc(float radius, float height, bool facingUp, int segments);

    // A sphere of even triangles: an icosahedron whose faces are split in four `subdivisions`
    // times; 10 * 4^n + 2 vertices, 20 * 4^n triangles.
    void AddSphere(float radius, int subdivisions);
    // A cylinder of `height` overall (caps included) capped by half spheres, about y; each cap has
    // `rings` steps. 2 * (rings + 1) * (segments + 1) vertices.
    void AddCapsule(float radius, float height, int segments, int rings);
    // A ring about y in the xz plane. (sides + 1) * (segments + 1) vertices.
    void AddTorus(float ringRadius, float tubeRadius, int segments, int sides);
    // A box of `size` centred on the origin whose edges and corners are rounded with `radius`
    // (at most half the smallest side), each rounding in `segments` steps. 6 * (2s + 2)^2
    // vertices (one row fewer per axis whose flat middle vanishes).
    void AddRoundedBox(Vector3 size, float radius, int segments);
    // The prism of a simple polygon in the xy plane (either winding, concave allowed), `depth`
    // deep along z and centred on z = 0, with flat sides and caps. 6 * points vertices.
    void AddExtrude(const std::vector<Vector2>& outline, float depth);

    // Appends `source` placed by `transform` (mirroring ones keep the faces outward), with its
    // colours (white where it has none) multiplied by `tint`.
    void Append(const Mesh& source, const Matrix4x4& transform, Color tint);

private:
    int32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv);
    void AddTriangle(int32_t a, int32_t b, int32_t c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }

    Mesh& mesh_;
};

}  // namespace engine
