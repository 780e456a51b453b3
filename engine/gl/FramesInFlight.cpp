#include "engine/gl/FramesInFlight.h"

namespace engine::gl {
namespace {

// A GPU that takes longer than this over one frame is lost or stalled: draw on rather than hang.
constexpr GLuint64 kPatienceNanoseconds = 1'000'000'000;

}  // namespace

FramesInFlight::~FramesInFlight() {
    for (GLsync& fence : fences_) {
        if (fence) glDeleteSync(fence);
    }
}

void FramesInFlight::WaitForRoom() {
    GLsync& oldest = fences_[next_];
    if (!oldest) return;
    glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kPatienceNanoseconds);
    glDeleteSync(oldest);
    oldest = nullptr;
}

void FramesInFlight::FrameSubmitted() {
    fences_[next_] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    next_ = (next_ + 1) % kLimit;
}

}  // namespace engine::gl
