#include "engine/render/RenderSettings.h"

#include <cmath>

namespace engine {

float RenderSettings::FogFactor(float distance) {
    if (!fog) return 1;
    if (fogMode == FogMode::Exponential) return Mathf::Clamp01(std::exp(-fogDensity * distance));
    const float span = fogEndDistance - fogStartDistance;
    if (span <= 0) return distance < fogEndDistance ? 1.0f : 0.0f;
    return Mathf::Clamp01((fogEndDistance - distance) / span);
}

void RenderSettings::Reset() {
    skybox = nullptr;
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1};
    fogMode = FogMode::Linear;
    fogStartDistance = 0;
    fogEndDistance = 300;
    fogDensity = 0.01f;
    ambientLight = {0.2f, 0.2f, 0.2f, 1};
}

}  // namespace engine
