#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

// What every drawn component shares: a material, shared or private, and its place in the sort.
// `material()` gives the renderer its own copy on first use, so recolouring one object leaves the
// others that share the material alone; a copy of the renderer (Instantiate) copies that private
// material too.
class Renderer : public Behaviour {
public:
    Ref<Material> sharedMaterial;
    std::string sortingLayerName = "Default";  // kept for the game's sorting setter; drawing uses the order
    int32_t sortingOrder = 0;  // within the transparent queue, higher draws later (on top)

    // This renderer's private material, copied from the shared one on first call (a plain lit
    // material when there is none); it becomes the shared material.
    Material* material();

    template <class V>
    void Visit(V& v) {
        Behaviour::Visit(v);
        v("sharedMaterial", sharedMaterial);
        v("sortingLayerName", sortingLayerName);
        v("sortingOrder", sortingOrder);
    }
    void CopyFieldsFrom(const Object& other) override;

private:
    std::unique_ptr<Material> instance_;
};

}  // namespace engine
