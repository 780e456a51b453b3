/*
 * Keeps a GL vertex array and three buffers for each mesh that was asked for, and refreshes them
 * when the mesh's version moves. Get makes the objects and their attribute layout once through
 * Create, then fills vertices and indices through Upload. The instance buffer is only created and
 * wired here; whoever draws fills it. Creating, uploading and freeing need a current GL context,
 * the destructor included.
 */
#include "engine/gl/GpuMeshes.h"

#include <vector>

#include "engine/gl/GlslSources.h"
#include "engine/render/MeshInstances.h"

namespace engine::gl {
namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

}  // namespace

GpuMeshes::~GpuMeshes() { meshes_.ReleaseAll(Free); }

void GpuMeshes::Free(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
    glDeleteBuffers(1, &gpu.instances);
}

void GpuMeshes::ForgetDead() { meshes_.ForgetDead(Free); }

const GpuMesh& GpuMeshes::Get(const Mesh& mesh) {
    auto [gpu, added] = meshes_.FindOrAdd(mesh);
    if (added) Create(gpu);
    if (added || gpu.version != mesh.version()) Upload(mesh, gpu);
    return gpu;
}

void GpuMeshes::Create(GpuMesh& gpu) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glGenBuffers(1, &gpu.instances);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    // The element buffer binding is stored in the vertex array, so binding this array later brings
    // its indices along.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    auto attribute = [](GLuint slot, GLint size, int strideFloats, int offsetFloats) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, strideFloats * static_cast<GLsizei>(sizeof(float)),
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(offsetFloats * sizeof(float))));
    };
    attribute(kPosition, 3, kFloatsPerVertex, 0);
    attribute(kNormal, 3, kFloatsPerVertex, 3);
    attribute(kUv, 2, kFloatsPerVertex, 6);
    attribute(kColor, 4, kFloatsPerVertex, 8);
    // Per instance: the model matrix's four columns, then the normal matrix's three.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
    // The matrix takes four slots of four floats. Column 2 starts at float 8 of the instance, byte
    // 32; divisor 1 advances it once per instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        attribute(kInstanceModel + column, 4, kFloatsPerMeshInstance, static_cast<int>(column) * 4);
        glVertexAttribDivisor(kInstanceModel + column, 1);
    }
    for (GLuint column = 0; column < 3; ++column) {
        attribute(kInstanceNormal + column, 3, kFloatsPerMeshInstance, 16 + static_cast<int>(column) * 3);
        glVertexAttribDivisor(kInstanceNormal + column, 1);
    }
    glBindVertexArray(0);
}

void GpuMeshes::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const size_t count = mesh.positions.size();
    std::vector<float> data(count * kFloatsPerVertex);
    for (size_t i = 0; i < count; ++i) {
        float* v = &data[i * kFloatsPerVertex];
        const Vector3 p = mesh.positions[i];
        // Normals, uvs and colours may be shorter than positions; missing entries get up, zero and
        // white, so each vertex still fills its 12 floats.
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2::zero();
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        const float values[kFloatsPerVertex] = {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
        std::copy(values, values + kFloatsPerVertex, v);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The target is the element buffer this vertex array recorded in Create, so the array must
    // still be bound here.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(int32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.version = mesh.version();
}

}  // namespace engine::gl
