#include "engine/render/MeshBuilder.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

int32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    mesh_.uvs.push_back(uv);
    return static_cast<int32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::AddGrid(Vector3 center, Vector3 right, Vector3 up, int cellsAcross, int cellsUp) {
    const Vector3 normal = -Vector3::Cross(right, up).normalized();
    const Vector3 corner = center - right * 0.5f - up * 0.5f;
    const int32_t first = static_cast<int32_t>(mesh_.positions.size());
    for (int j = 0; j <= cellsUp; ++j) {
        for (int i = 0; i <= cellsAcross; ++i) {
            const float u = static_cast<float>(i) / cellsAcross;
            const float v = static_cast<float>(j) / cellsUp;
            AddVertex(corner + right * u + up * v, normal, {u, v});
        }
    }
    const int32_t row = cellsAcross + 1;
    for (int j = 0; j < cellsUp; ++j) {
        for (int i = 0; i < cellsAcross; ++i) {
            const int32_t bottomLeft = first + j * row + i;
            const int32_t topLeft = bottomLeft + row;
            mesh_.indices.insert(mesh_.indices.end(),
                                 {bottomLeft, topLeft, topLeft + 1, bottomLeft, topLeft + 1, bottomLeft + 1});
        }
    }
}

void MeshBuilder::AddLathe(const std::vector<ProfilePoint>& profile, int segments) {
    const int32_t first = static_cast<int32_t>(mesh_.positions.size());
    const int rings = static_cast<int>(profile.size());
    for (int ring = 0; ring < rings; ++ring) {
        const ProfilePoint& p = profile[ring];
        for (int s = 0; s <= segments; ++s) {
            // The seam repeats its first column so the texture wraps once around.
            const float angle = 2.0f * Mathf::PI * s / segments;
            const float c = std::cos(angle);
            const float sn = std::sin(angle);
            AddVertex({p.radius * c, p.height, p.radius * sn}, Vector3{p.normalOut * c, p.normalUp, p.normalOut * sn}.normalized(),
                      {static_cast<float>(s) / segments, static_cast<float>(ring) / (rings - 1)});
        }
    }
    const int32_t column = segments + 1;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int s = 0; s < segments; ++s) {
            const int32_t a = first + ring * column + s;  // lower, this side
            const int32_t b = a + column;                 // upper, this side
            // Skip triangles that collapse on the axis (poles, the cone's tip).
            if (profile[ring + 1].radius > 0) mesh_.indices.insert(mesh_.indices.end(), {a, b, b + 1});
            if (profile[ring].radius > 0) mesh_.indices.insert(mesh_.indices.end(), {a, b + 1, a + 1});
        }
    }
}

void MeshBuilder::AddDisc(float radius, float height, bool facingUp, int segments) {
    const Vector3 normal = facingUp ? Vector3::up() : Vector3::down();
    const int32_t centre = AddVertex({0, height, 0}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * Mathf::PI * s / segments;
        const float c = std::cos(angle);
        const float sn = std::sin(angle);
        AddVertex({radius * c, height, radius * sn}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    for (int s = 0; s < segments; ++s) {
        const int32_t rim = centre + 1 + s;
        // Going round by increasing angle faces down; the upper disc runs the other way.
        if (facingUp) {
            mesh_.indices.insert(mesh_.indices.end(), {centre, rim + 1, rim});
        } else {
            mesh_.indices.insert(mesh_.indices.end(), {centre, rim, rim + 1});
        }
    }
}

}  // namespace engine
