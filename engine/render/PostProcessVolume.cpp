/*
 * Lists the volume in its world's RenderScene between OnEnable and OnDisable, where mainVolume can
 * pick it.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace engine {

void PostProcessVolume::OnEnable() { world()->System<RenderScene>().Add(*this); }
void PostProcessVolume::OnDisable() { world()->System<RenderScene>().Remove(*this); }

}  // namespace engine
