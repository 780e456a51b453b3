/*
 * Ties a drawable component to the engine: animation clips reach its material colours by property
 * name, its mesh and world bounds are worked out on request, and enabling or disabling it adds it
 * to or removes it from the render scene.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/animation/PropertyBindings.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

// Clips recolour an object through its own material, never the one it shares.
const bool registered = [] {
    for (const char* property : {"_Color", "_TintColor", "_EmissionColor", "_ColorAdd"}) {
        const std::string name = property;
        PropertyBindings::RegisterColor<MeshRenderer>(
            name, [name](const MeshRenderer& r) {
                const Material* m = r.sharedMaterial.get();
                return m ? m->GetColor(name) : Color::white();
            },
            [name](MeshRenderer& r, Color c) { r.material()->SetColor(name, c); });
    }
    // The value itself is unused; initialising it runs the registration once at start-up.
    return true;
}();

}  // namespace

Mesh* MeshRenderer::drawnMesh() const {
    // An assigned mesh wins over a primitive name; with neither, the result is null and bounds()
    // starts from default bounds.
    if (Mesh* own = mesh.get()) return own;
    if (primitive.empty()) return nullptr;
    return Mesh::Primitive(primitive);
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = drawnMesh();
    const Bounds local = m ? m->bounds() : Bounds();
    return local.Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::OnEnable() { world()->System<RenderScene>().Add(*this); }
void MeshRenderer::OnDisable() { world()->System<RenderScene>().Remove(*this); }

}  // namespace engine
