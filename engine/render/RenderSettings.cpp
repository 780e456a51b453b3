/*
 * Puts the static settings back to their starting values, which repeat the header's initialisers,
 * so change both together.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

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
