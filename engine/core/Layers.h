#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The 32 object layers and their names. Layers pick what collides and what ray casts and cameras
// see; the game names its own layers at start-up next to the engine's defaults
// (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI").
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for unnamed or out-of-range layers.
    static std::string LayerToName(int layer);
    // The bit mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    static int32_t GetMask(const std::vector<std::string>& names);
    // Names (or with an empty name, unnames) a layer.
    static void SetLayerName(int layer, std::string name);
    // Back to the engine's default names.
    static void ResetLayerNames();
};

}  // namespace engine
