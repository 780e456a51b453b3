/*
 * Sends one camera's view, light and fog values to a program, and uses the stamp kept in that
 * program to skip values it already holds. glUniform writes to the program in use, so `program`
 * must be current before Apply is called.
 */
#include "engine/gl/FrameGlobals.h"

namespace engine::gl {

void FrameGlobals::Apply(GlProgram& program, bool additive) const {
    // One number for camera and fog variant: stamp 3 gives 6, or 7 when additive, so switching
    // variant sends everything again.
    const uint64_t key = stamp * 2 + (additive ? 1 : 0);
    if (program.frameStamp == key) return;
    program.frameStamp = key;
    const FrameUniforms& u = program.frame();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, &viewProjection.m[0][0]);
    glUniform3f(u.cameraPosition, cameraPosition.x, cameraPosition.y, cameraPosition.z);
    glUniform3f(u.cameraForward, cameraForward.x, cameraForward.y, cameraForward.z);
    glUniform3f(u.cameraRight, cameraRight.x, cameraRight.y, cameraRight.z);
    glUniform3f(u.cameraUp, cameraUp.x, cameraUp.y, cameraUp.z);
    glUniform3f(u.lightDirection, lightDirection.x, lightDirection.y, lightDirection.z);
    glUniform3f(u.lightColor, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(u.ambient, ambient.r, ambient.g, ambient.b);
    const Color fog = additive ? Color::black() : fogColor;
    glUniform4f(u.fogColor, fog.r, fog.g, fog.b, fog.a);
    glUniform4f(u.fogParams, fogParams.x, fogParams.y, fogParams.z, fogParams.w);
}

}  // namespace engine::gl
