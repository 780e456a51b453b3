#pragma once
#include <cstdint>

#include "engine/gl/GlProgram.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

namespace engine::gl {

// What every program needs to know about the camera being drawn and the scene's light and fog.
struct FrameGlobals {
    Matrix4x4 viewProjection;
    Vector3 cameraPosition;
    Vector3 cameraForward;
    Vector3 cameraRight;
    Vector3 cameraUp;
    Vector3 lightDirection{0, -1, 0};
    Color lightColor = Color::black();  // colour times intensity; black without a light
    Color ambient;
    Color fogColor;
    Vector4 fogParams;  // mode (0 none, 1 linear, 2 exponential), start, end, density
    uint64_t stamp = 0;  // new for every camera drawn

    // Sends them to `program` unless it already has them. Additive drawing gets a black fog
    // colour: far glows must fade to nothing, not to the fog.
    void Apply(GlProgram& program, bool additive) const;
};

}  // namespace engine::gl
