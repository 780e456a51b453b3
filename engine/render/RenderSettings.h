#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential };

// The scene-wide look: sky, fog and ambient light. Static like the clocks, since one scene runs at
// a time; a scene sets it through a `SceneRenderSettings` component.
struct RenderSettings {
    static inline Ref<Material> skybox;  // drawn behind everything by cameras that clear to the sky
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    static inline FogMode fogMode = FogMode::Linear;
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline float fogDensity = 0.01f;  // exponential fog
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    static void Reset();
};

}  // namespace engine
