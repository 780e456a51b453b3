/*
 * Adds a glow to a rendered scene: pixels are filtered by a threshold into a half-size target,
 * blurred there, and combined with the full-size scene into the output framebuffer. Prepare has to
 * succeed first, as Apply takes its textures and viewport sizes from those targets.
 */
#include "engine/gl/BloomPass.h"

#include <algorithm>

namespace engine::gl {

// The clamp keeps the half-size targets at one pixel or more: a width of 1 would otherwise halve
// to 0.
bool BloomPass::Prepare(int width, int height) {
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    return scene_.Ensure(width, height, true) && bright_.Ensure(halfWidth, halfHeight, false) &&
           blurred_.Ensure(halfWidth, halfHeight, false);
}

// Relies on the caller for the program, the viewport and texture unit 0. `from` and `to` must
// differ, since GL leaves sampling the texture being rendered to undefined. Steps are given in
// source texels: 2 on a 400 wide source becomes 0.005.
void BloomPass::Blur(GlProgram& blur, const FullscreenTriangle& triangle, RenderTarget& from, RenderTarget& to,
                     float stepX, float stepY, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer());
    glBindTexture(GL_TEXTURE_2D, from.texture());
    glUniform2f(blur.Location("u_step"), stepX / from.width(), stepY / from.height());
    triangle.Draw();
    ++stats.drawCalls;
}

void BloomPass::Apply(const BloomSettings& settings, ProgramCache& programs, const FullscreenTriangle& triangle,
                      GLuint outputFramebuffer, RenderStats& stats) {
    GlProgram* brightPass = programs.Get("bloom-bright");
    GlProgram* blur = programs.Get("bloom-blur");
    GlProgram* composite = programs.Get("bloom-composite");
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    if (brightPass && blur && composite) {
        glViewport(0, 0, bright_.width(), bright_.height());
        glBindFramebuffer(GL_FRAMEBUFFER, bright_.framebuffer());
        glUseProgram(brightPass->id());
        glUniform1i(brightPass->Location("u_source"), 0);
        glUniform1f(brightPass->Location("u_threshold"), settings.threshold);
        glBindTexture(GL_TEXTURE_2D, scene_.texture());
        triangle.Draw();
        ++stats.drawCalls;

        glUseProgram(blur->id());
        glUniform1i(blur->Location("u_source"), 0);
        // Each round blurs horizontally into blurred_ and vertically back, so the result ends in
        // bright_, which the composite reads.
        for (float spread : {1.0f, 2.0f}) {
            Blur(*blur, triangle, bright_, blurred_, spread, 0, stats);
            Blur(*blur, triangle, blurred_, bright_, 0, spread, stats);
        }
    }

    glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer);
    glViewport(0, 0, scene_.width(), scene_.height());
    if (composite) {
        glUseProgram(composite->id());
        glUniform1i(composite->Location("u_scene"), 0);
        glUniform1i(composite->Location("u_bloom"), 1);
        // Without the bright or blur program bright_ was not filled this frame, so its weight
        // drops to zero.
        glUniform1f(composite->Location("u_intensity"), brightPass && blur ? settings.intensity : 0.0f);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, bright_.texture());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, scene_.texture());
        triangle.Draw();
        ++stats.drawCalls;
    }
    // These are switched on whatever their state was before; blending stays off for whatever draws
    // next.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
