/*
 * Draws the UI canvases as textured, coloured triangles placed in screen pixels. The constructor
 * builds the shader and records the vertex layout in one vertex array. Draw turns the event
 * system's canvases into batches, then uploads and draws them one at a time through the same two
 * buffers, so batch order is painting order. It sets the GL state it needs and finally puts back
 * fixed values, not the ones it found.
 */
#include "engine/gl/UiPass.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiElements.h"

namespace engine::gl {
namespace {

// Maps pixels to clip space with y growing upwards: on a screen 800 wide, x = 0 becomes -1, 400
// becomes 0 and 800 becomes 1.
const char* kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pictures are multiplied by the colour. Letters come as distance fields (0.5 on the outline):
// their edge is ramped over one screen pixel, however far the field is stretched or shrunk.
const char* kUiFragment = R"(
uniform sampler2D u_texture;
uniform bool u_distanceField;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec4 picture = texture(u_texture, v_uv);
    if (u_distanceField) {
        float distance = picture.r - 0.5;
        float perPixel = max(length(vec2(dFdx(distance), dFdy(distance))), 1e-4);
        o_color = vec4(v_color.rgb, v_color.a * clamp(distance / perPixel + 0.5, 0.0, 1.0));
    } else {
        o_color = picture * v_color;
    }
}
)";

const ProgramSource kUiSource{"ui", kUiVertex, kUiFragment, {}};

}  // namespace

UiPass::UiPass(bool gles) {
    std::string error;
    program_ = GlProgram::Build(kUiSource, gles, {}, error);
    // Without a program no buffers are made and Draw returns at once, so the rest of the frame
    // still appears.
    if (!program_) {
        Log::Error("GL program \"ui\" does not build: " + error);
        return;
    }
    screenSize_ = program_->Location("u_screenSize");
    texture_ = program_->Location("u_texture");
    distanceField_ = program_->Location("u_distanceField");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The element buffer binding is stored in the vertex array, so that array must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(kPosition);
    // The pointer call captures the buffer bound to GL_ARRAY_BUFFER at this moment. The attribute
    // slots must agree with the layout locations in kUiVertex.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

// GL ignores the name 0, so this also works after a failed build.
UiPass::~UiPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void UiPass::Draw(World& world, GpuTextures& textures, RenderStats& stats) {
    const EventSystem* events = world.FindSystem<EventSystem>();
    if (!program_ || !events || events->canvases().empty()) return;
    // Built before any GL state is touched, so an empty list leaves that state alone.
    BuildUiDrawList(events->canvases(), collector_, list_);
    if (list_.batches().empty()) return;

    glViewport(0, 0, Screen::width(), Screen::height());
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Triangles of either winding are shown.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Straight alpha in, and the picture's own alpha kept sensible for the screenshot.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_->id());
    glUniform2f(screenSize_, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    glUniform1i(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // Unlike the element buffer, this binding is not part of the vertex array, and glBufferData
    // below writes to whatever is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    for (const UiDrawList::Batch& batch : list_.batches()) {
        glBindTexture(GL_TEXTURE_2D, textures.Get(batch.texture));
        // A single-channel texture is taken to be a distance field; other formats, and no texture,
        // take the plain picture path.
        glUniform1i(distanceField_, batch.texture && batch.texture->format() == TextureFormat::R8 ? 1 : 0);
        // Replaces the whole store, so the driver can keep the previous batch's data alive for a
        // draw still in progress.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(uint32_t)),
                     batch.indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += static_cast<int64_t>(batch.indices.size() / 3);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
