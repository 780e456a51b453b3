#pragma once
#include <epoxy/gl.h>

#include "engine/render/Shader.h"

namespace engine::gl {

// Blending and depth writes for a shader's blend mode: opaque writes depth, blended modes only
// test against it.
inline void ApplyBlend(BlendMode mode, bool zWrite) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(zWrite ? GL_TRUE : GL_FALSE);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

}  // namespace engine::gl
