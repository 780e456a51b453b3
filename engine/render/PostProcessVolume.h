#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// The glow around bright parts of the picture.
struct BloomSettings {
    GOBBLER_FIELDS(enabled, intensity, threshold)
    bool enabled = false;
    float intensity = 1;   // how much of the blurred glow is added back
    float threshold = 0.8f;  // brightness (0..1 and above) from which a pixel glows
};

// The post-processing effects the volume applies.
struct PostProcessProfile {
    GOBBLER_FIELDS(bloom)
    BloomSettings bloom;
};

// Applies its profile to every camera's picture while enabled (volumes are global; the earliest
// created enabled one wins).
class PostProcessVolume : public Behaviour {
    GOBBLER_OBJECT(PostProcessVolume, Behaviour, profile)
public:
    PostProcessProfile profile;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
