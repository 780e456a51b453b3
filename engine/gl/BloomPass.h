#pragma once
#include <epoxy/gl.h>

#include "engine/gl/FullscreenTriangle.h"
#include "engine/gl/ProgramCache.h"
#include "engine/gl/RenderStats.h"
#include "engine/gl/RenderTarget.h"
#include "engine/render/PostProcessVolume.h"

namespace engine::gl {

// The glow: the cameras draw into `scene`, then the bright parts are picked out at half size,
// blurred both ways twice and added back on top while copying to the output.
class BloomPass {
public:
    // Makes the scene target match the output size; false when no target can be had.
    bool Prepare(int width, int height);
    GLuint sceneFramebuffer() const { return scene_.framebuffer(); }
    void Apply(const BloomSettings& settings, ProgramCache& programs, const FullscreenTriangle& triangle,
               GLuint outputFramebuffer, RenderStats& stats);

private:
    void Blur(GlProgram& blur, const FullscreenTriangle& triangle, RenderTarget& from, RenderTarget& to, float stepX,
              float stepY, RenderStats& stats);

    RenderTarget scene_;
    RenderTarget bright_;
    RenderTarget blurred_;
};

}  // namespace engine::gl
