#pragma once
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Floats per drawn mesh in the per-instance stream: the object matrix (16, column-major), then
// the normal matrix's three columns (9).
constexpr int kFloatsPerMeshInstance = 16 + 9;

// Writes the per-instance stream of `items`, in their order.
void PackMeshInstances(const std::vector<DrawItem>& items, std::vector<float>& out);

}  // namespace engine
