#pragma once
#include <cstdint>

namespace engine::gl {

// What the last frame cost; shown on F3.
struct RenderStats {
    double frameMilliseconds = 0;  // whole frame, wall clock (set by the window loop)
    double drawMilliseconds = 0;   // CPU time of the renderer's pass
    int32_t cameras = 0;
    int32_t drawCalls = 0;
    int64_t triangles = 0;
    int32_t materialUploads = 0;  // material buffers written: only materials that changed
    int32_t particles = 0;
    bool bloom = false;

    void ResetCounts() {
        cameras = drawCalls = materialUploads = particles = 0;
        triangles = 0;
        bloom = false;
    }
};

}  // namespace engine::gl
