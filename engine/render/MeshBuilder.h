#pragma once
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Appends the pieces the built-in shapes are made of. Every piece winds its triangles clockwise
// as seen from the side its normals point to.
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
    // The surface swept by turning the profile (listed bottom to top on the outside) about y.
    void AddLathe(const std::vector<ProfilePoint>& profile, int segments);
    // A disc about the y axis at `height`, facing up or down.
    void AddDisc(float radius, float height, bool facingUp, int segments);

private:
    int32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv);

    Mesh& mesh_;
};

}  // namespace engine
