/*
 * Copies the component's fields into the static RenderSettings, replacing what was there; later
 * edits to the component need another Apply to take effect.
 */
#include "engine/render/SceneRenderSettings.h"

namespace engine {

void SceneRenderSettings::Apply() const {
    RenderSettings::skybox = skybox;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogMode = fogMode;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::ambientLight = ambientLight;
}

}  // namespace engine
