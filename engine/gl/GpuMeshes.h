#pragma once
#include <cstdint>

#include <epoxy/gl.h>

#include "engine/gl/GpuCopies.h"
#include "engine/render/Mesh.h"

namespace engine::gl {

// A mesh uploaded to the GPU: vertex array, interleaved vertices, 32-bit indices, and the buffer
// its instances are drawn from.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLuint instances = 0;
    GLsizei indexCount = 0;
    uint32_t version = 0;
};

// Uploads meshes on first use and again when they change (Mesh::version). Each vertex array reads
// the per-instance matrices from the start of its own instance buffer: a draw refills that buffer
// and never touches the array's layout.
class GpuMeshes {
public:
    GpuMeshes() = default;
    ~GpuMeshes();
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;

    const GpuMesh& Get(const Mesh& mesh);
    // Frees the copies of meshes that were destroyed.
    void ForgetDead();
    bool Holds(int meshId) const { return meshes_.Holds(meshId); }

private:
    void Create(GpuMesh& gpu);
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    GpuCopies<Mesh, GpuMesh> meshes_;
};

}  // namespace engine::gl
