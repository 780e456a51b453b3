/*
 * Brings a mesh's arrays into agreement after loading or editing and derives its bounds and
 * missing normals. MarkChanged is the centre: it repairs indices, then the per-vertex arrays, then
 * measures the box and raises the version. OnLoaded runs it on a freshly read mesh and reports
 * each repair as an asset error.
 */
#include "engine/render/Mesh.h"

#include <string>

#include "engine/render/AssetErrors.h"

namespace engine {

std::vector<std::string> Mesh::MarkChanged() {
    std::vector<std::string> repairs;
    const size_t count = positions.size();
    // Trimmed first because the loop below reads three indices at a time: 10 indices become 9.
    if (indices.size() % 3 != 0) {
        repairs.push_back("indices: " + std::to_string(indices.size()) + " is not a multiple of 3; the rest is dropped");
        indices.resize(indices.size() - indices.size() % 3);
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        const bool inRange = [&] {
            for (size_t k = 0; k < 3; ++k) {
                if (indices[i + k] < 0 || static_cast<size_t>(indices[i + k]) >= count) return false;
            }
            return true;
        }();
        if (inRange) continue;
        repairs.push_back("indices: triangle " + std::to_string(i / 3) + " points past the " + std::to_string(count) +
                          " positions; it is dropped");
        indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(i), indices.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        // Cancels the loop's step so the triangle that moved into this place is checked too. At i
        // = 0 the unsigned value wraps round, and the following += 3 brings it back to 0.
        i -= 3;
    }
    // Must follow the index repairs, since RecalculateNormals uses the indices without range
    // checks. Absent normals are filled in silently; only a wrong count is reported.
    if (normals.size() != count) {
        if (!normals.empty()) repairs.push_back("normals: expected one per position; recalculated");
        RecalculateNormals();
    }
    if (!uvs.empty() && uvs.size() != count) {
        repairs.push_back("uvs: expected one per position; dropped");
        uvs.clear();
    }
    if (!colors.empty() && colors.size() != count) {
        repairs.push_back("colors: expected one per position; dropped");
        colors.clear();
    }

    if (count == 0) {
        bounds_ = Bounds();
    } else {
        // Starting from a real position rather than the origin keeps the box tight for a mesh that
        // lies away from zero.
        Vector3 lo = positions[0];
        Vector3 hi = positions[0];
        for (const Vector3& p : positions) {
            lo = Vector3::Min(lo, p);
            hi = Vector3::Max(hi, p);
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    ++version_;
    return repairs;
}

// Replaces the normals only. Bounds and version are left alone, so an edit that calls this
// directly still needs MarkChanged afterwards, which keeps normals whose count fits.
void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vector3::zero());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = positions[indices[i]];
        const Vector3 b = positions[indices[i + 1]];
        const Vector3 c = positions[indices[i + 2]];
        // Clockwise front faces: this cross product points out of the front, its length is twice the area.
        const Vector3 faceNormal = Vector3::Cross(b - a, c - a);
        // Added at full length, so a triangle of area 2 pulls a shared vertex twice as hard as one
        // of area 1.
        for (size_t k = 0; k < 3; ++k) normals[indices[i + k]] += faceNormal;
    }
    for (Vector3& n : normals) n = n.normalized();
}

void Mesh::OnLoaded() {
    for (const std::string& repair : MarkChanged()) ReportAssetError(*this, repair);
}

}  // namespace engine
