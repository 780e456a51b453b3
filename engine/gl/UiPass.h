#pragma once
#include <memory>

#include <epoxy/gl.h>

#include "engine/core/World.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GpuTextures.h"
#include "engine/gl/RenderStats.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiElements.h"

namespace engine::gl {

// Paints the world's canvases over the finished picture (after the cameras and bloom, before the
// debug GUI): one draw per run of triangles sharing a texture, straight alpha blending, no depth.
class UiPass {
public:
    explicit UiPass(bool gles);
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void Draw(World& world, GpuTextures& textures, RenderStats& stats);

private:
    std::unique_ptr<GlProgram> program_;
    GLint screenSize_ = -1;
    GLint texture_ = -1;
    GLint distanceField_ = -1;
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    UiElementCollector collector_;
    UiDrawList list_;
};

}  // namespace engine::gl
