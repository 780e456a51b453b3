/*
 * Keeps a light listed in its world's RenderScene exactly between OnEnable and OnDisable, and
 * derives its direction from the transform at each call.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace engine {

Vector3 Light::direction() const { return transform().forward().normalized(); }

void Light::OnEnable() { world()->System<RenderScene>().Add(*this); }
void Light::OnDisable() { world()->System<RenderScene>().Remove(*this); }

}  // namespace engine
