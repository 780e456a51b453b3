#pragma once
#include <epoxy/gl.h>

namespace engine::gl {

// Draws the one triangle the fullscreen programs build from gl_VertexID (core profiles insist on
// a bound vertex array even when it holds nothing).
class FullscreenTriangle {
public:
    FullscreenTriangle() { glGenVertexArrays(1, &vao_); }
    ~FullscreenTriangle() { glDeleteVertexArrays(1, &vao_); }
    FullscreenTriangle(const FullscreenTriangle&) = delete;
    FullscreenTriangle& operator=(const FullscreenTriangle&) = delete;

    void Draw() const {
        glBindVertexArray(vao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
    }

private:
    GLuint vao_ = 0;
};

}  // namespace engine::gl
