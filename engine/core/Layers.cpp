/*
 * Keeps one table of layer names, filled with the defaults on first use, and answers name, index
 * and mask queries from it. Masks look names up at the time of the call, so a later rename does
 * not change a mask already built.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames DefaultNames() {
    LayerNames names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

LayerNames& Names() {
    static LayerNames names = DefaultNames();
    return names;
}

template <class Range>
int32_t MaskOf(const Range& names) {
    uint32_t mask = 0;
    for (const auto& name : names) {
        const int layer = LayerMask::NameToLayer(name);
        // "Water" and "UI" give 1 << 4 | 1 << 5 = 48 by default. The -1 of an unknown name must
        // not reach the shift.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would find layer 3 by
    // default.
    if (name.empty()) return -1;
    const LayerNames& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        // If two layers share a name, the lower one wins.
        if (names[i] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }

int32_t LayerMask::GetMask(const std::vector<std::string>& names) { return MaskOf(names); }

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    Names()[layer] = std::move(name);
}

void LayerMask::ResetLayerNames() { Names() = DefaultNames(); }

}  // namespace engine
