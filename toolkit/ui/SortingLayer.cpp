/*
 * Pushes the component's layer name and order onto the mesh renderer of the same object when it
 * awakes. Later changes to the fields show only after another Apply.
 */
#include "toolkit/ui/SortingLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace toolkit {

void SortingLayer::Awake() { Apply(); }

void SortingLayer::Apply() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Warning("SortingLayer " + gameObject().name + ": no MeshRenderer on the object", this);
        return;
    }
    renderer->sortingLayerName = SortingLayerName;
    renderer->sortingOrder = SortingOrder;
}

}  // namespace toolkit
