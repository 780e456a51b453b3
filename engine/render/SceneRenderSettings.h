#pragma once
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderSettings.h"

namespace engine {

// Puts a scene's sky, fog and ambient light into `RenderSettings` when the scene wakes up, so a
// scene file carries its own look.
class SceneRenderSettings : public Behaviour {
    GOBBLER_OBJECT(SceneRenderSettings, Behaviour, skybox, fog, fogColor, fogMode, fogStartDistance, fogEndDistance,
                   fogDensity, ambientLight)
public:
    Ref<Material> skybox;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::Linear;  // 0 linear, 1 exponential
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};

    void Awake() override { Apply(); }
    void Apply() const;
};

}  // namespace engine
