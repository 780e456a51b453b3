#pragma once
#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh with a material at its object's transform. The mesh is a mesh asset or a built-in
// shape named by `primitive`:
//   {"type": "MeshRenderer", "primitive": "sphere", "sharedMaterial": "@materials/demo/Red"}
class MeshRenderer : public Renderer {
    GOBBLER_OBJECT(MeshRenderer, Renderer, mesh, primitive)
public:
    Ref<Mesh> mesh;
    std::string primitive;  // used when `mesh` is none: "cube", "sphere", ...

    // The mesh that is drawn: `mesh`, else the named primitive, else none.
    Mesh* drawnMesh() const;
    // The drawn mesh's box in world space (a point at the object's position without a mesh).
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
