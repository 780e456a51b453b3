#pragma once
#include <array>

#include <epoxy/gl.h>

namespace engine::gl {

// Keeps the CPU at most a couple of frames ahead of the GPU. A driver that never makes the swap
// wait (Mesa's software rasteriser, off-screen surfaces on some phones) lets the CPU queue frame
// after frame, and keeps every queued frame's triangles and the buffers and textures it reads
// alive meanwhile: llvmpipe queues up to 64 scenes, over a gigabyte at 1080 x 2400.
class FramesInFlight {
public:
    static constexpr size_t kLimit = 2;

    FramesInFlight() = default;
    ~FramesInFlight();
    FramesInFlight(const FramesInFlight&) = delete;
    FramesInFlight& operator=(const FramesInFlight&) = delete;

    // Before drawing a frame: waits until the frame `kLimit` frames back is done.
    void WaitForRoom();
    // After drawing it.
    void FrameSubmitted();

private:
    std::array<GLsync, kLimit> fences_{};
    size_t next_ = 0;
};

}  // namespace engine::gl
