#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Whether a camera draws an object of `layer` lying `distance` in front of it: the layer's bit must
// be in the mask, and the distance within the layer's cull distance (0 or a missing entry: the
// far plane).
bool PassesLayerCulling(int32_t cullingMask, const std::vector<float>& layerCullDistances, float farClipPlane, int layer,
                        float distance);

}  // namespace engine
