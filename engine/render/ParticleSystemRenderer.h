#pragma once
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the particles of the ParticleSystem on the same object as camera-facing quads, with its
// material (a "particle" shader; its blend mode picks alpha or additive). Without a material the
// particles use the plain alpha-blended particle material.
class ParticleSystemRenderer : public Renderer {
    GOBBLER_OBJECT(ParticleSystemRenderer, Renderer)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
