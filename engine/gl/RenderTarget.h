#pragma once
#include <epoxy/gl.h>

namespace engine::gl {

// An offscreen picture to draw into and sample from: an RGBA8 colour texture, optionally with a
// depth buffer. Plain RGBA8 so it works on every GLES 3.0 phone.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget() { Release(); }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates it when the size changes; false when the driver refuses the framebuffer.
    bool Ensure(int width, int height, bool withDepth);
    void Release();

    GLuint framebuffer() const { return framebuffer_; }
    GLuint texture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool withDepth_ = false;
};

}  // namespace engine::gl
