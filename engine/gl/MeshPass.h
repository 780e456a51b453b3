#pragma once
#include <vector>

#include <epoxy/gl.h>

#include "engine/gl/FrameGlobals.h"
#include "engine/gl/GpuMeshes.h"
#include "engine/gl/MaterialBinder.h"
#include "engine/gl/RenderStats.h"
#include "engine/render/DrawList.h"

namespace engine::gl {

// Draws sorted mesh items, one instanced draw call per run of items that share material and mesh.
class MeshPass {
public:
    void Draw(const std::vector<DrawItem>& items, const FrameGlobals& globals, MaterialBinder& binder, GpuMeshes& meshes,
              RenderStats& stats);

private:
    std::vector<float> instances_;
};

}  // namespace engine::gl
