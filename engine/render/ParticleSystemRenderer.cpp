/*
 * Enters the renderer in its world's RenderScene on enable and takes it out again on disable.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace engine {

void ParticleSystemRenderer::OnEnable() { world()->System<RenderScene>().Add(*this); }
void ParticleSystemRenderer::OnDisable() { world()->System<RenderScene>().Remove(*this); }

}  // namespace engine
