#pragma once
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

// Geometry checks shared by the mesh tests.
namespace meshchecks {

using engine::Mesh;
using engine::Vector3;

inline int UnitNormalFaults(const Mesh& mesh) {
    int faults = 0;
    for (const Vector3& n : mesh.normals) faults += std::fabs(n.magnitude() - 1) > 1e-4f ? 1 : 0;
    return faults;
}

inline Vector3 FaceNormal(const Mesh& mesh, size_t first) {
    const Vector3 a = mesh.positions[mesh.indices[first]];
    return Vector3::Cross(mesh.positions[mesh.indices[first + 1]] - a, mesh.positions[mesh.indices[first + 2]] - a);
}

inline int DegenerateTriangles(const Mesh& mesh) {
    int count = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) count += FaceNormal(mesh, i).magnitude() <= 1e-9f ? 1 : 0;
    return count;
}

// Triangles whose front (clockwise from outside) faces away from their corners' normals.
inline int FacesAgainstTheirNormals(const Mesh& mesh) {
    int wrong = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 normals = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] + mesh.normals[mesh.indices[i + 2]];
        if (Vector3::Dot(FaceNormal(mesh, i), normals) <= 0) ++wrong;
    }
    return wrong;
}

// Edges, after welding corners that share a position, that do not have exactly one partner running
// the other way: 0 for a closed surface whose faces all turn the same way.
inline int OpenEdges(const Mesh& mesh) {
    std::map<std::tuple<long, long, long>, int> ids;
    auto id = [&](int32_t index) {
        const Vector3 p = mesh.positions[index];
        const auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        return ids.try_emplace(key, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const int from = id(mesh.indices[i + k]);
            const int to = id(mesh.indices[i + (k + 1) % 3]);
            if (from != to) ++edges[{from, to}];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) ++open;
    }
    return open;
}

// The volume the triangles enclose, positive when their fronts face out.
inline double SignedVolume(const Mesh& mesh) {
    double volume = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.positions[mesh.indices[i]];
        volume += Vector3::Dot(a, FaceNormal(mesh, i));
    }
    return volume / 6;
}

}  // namespace meshchecks
