/*
 * Flattens draw items into one float stream, each item's object matrix followed by the matrix that
 * turns its normals.
 */
#include "engine/render/MeshInstances.h"

#include <algorithm>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

void PackMeshInstances(const std::vector<DrawItem>& items, std::vector<float>& out) {
    // Sized before the write pointer is taken, since a later resize could move the storage; no
    // items leaves the stream empty.
    out.resize(items.size() * kFloatsPerMeshInstance);
    float* write = out.data();
    for (const DrawItem& item : items) {
        const glm::mat4& m = item.localToWorld.m;
        const float* model = &m[0][0];
        std::copy(model, model + 16, write);
        // Normals follow the inverse transpose, so squashed objects keep them perpendicular.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(m)));
        const float* n = &normal[0][0];
        std::copy(n, n + 9, write + 16);
        write += kFloatsPerMeshInstance;
    }
}

}  // namespace engine
