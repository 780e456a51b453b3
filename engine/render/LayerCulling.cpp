/*
 * Decides from layer number, mask and distance alone whether an object may be drawn, without
 * looking at its shape.
 */
#include "engine/render/LayerCulling.h"

#include <cstddef>

namespace engine {

bool PassesLayerCulling(int32_t cullingMask, const std::vector<float>& layerCullDistances, float farClipPlane, int layer,
                        float distance) {
    // Checked before the shift below, which is undefined for a negative count or one above 31.
    if (layer < 0 || layer > 31) return false;
    if ((static_cast<uint32_t>(cullingMask) & (1u << layer)) == 0) return false;
    const size_t index = static_cast<size_t>(layer);
    // A limit of 50 applies as it is, while 0, a negative value or a short list falls back to the
    // far plane.
    const float limit = index < layerCullDistances.size() && layerCullDistances[index] > 0 ? layerCullDistances[index] : farClipPlane;
    return distance <= limit;
}

}  // namespace engine
