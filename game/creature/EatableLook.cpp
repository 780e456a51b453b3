/*
 * Picks a look index from the item's surroundings and puts it on when it differs from the one
 * shown. LateUpdate asks ChosenLook each frame, and shown_ remembers the last answer so that
 * meshes and objects are touched only on a change.
 */
#include "game/creature/EatableLook.h"

#include "game/ambiance/AmbianceSpecialAltArrayIndex.h"
#include "game/creature/Eatable.h"
#include "game/creature/RailElem.h"

namespace game {

int32_t EatableLook::ChosenLook() const {
    if (looks.empty()) return -1;
    int32_t key = 0;
    if (const auto* variant = GetComponentInParent<AmbianceSpecialAltArrayIndex>(true)) {
        key = variant->index;
    } else if (const auto* eatable = GetComponentInParent<Eatable>(true); eatable && eatable->railElem) {
        key = eatable->railElem->railIndex;
    }
    const auto count = static_cast<int32_t>(looks.size());
    // The second modulo brings negative keys into range: with 3 looks, key -1 gives -1, then 2,
    // and key 4 gives 1.
    return ((key % count) + count) % count;
}

// Checked every frame: pools hand items out again, and rails give the variant after creation.
void EatableLook::LateUpdate() {
    const int32_t look = ChosenLook();
    // shown_ starts at -1, so the first valid look is applied, look 0 included.
    if (look == shown_ || look < 0) return;
    shown_ = look;
    const auto& meshes = looks[static_cast<size_t>(look)].meshes;
    // The shorter list sets the limit: renderers without a matching mesh entry keep the mesh they
    // have.
    for (size_t i = 0; i < renderers.size() && i < meshes.size(); ++i) {
        if (engine::MeshRenderer* renderer = renderers[i].get()) renderer->mesh = meshes[i];
    }
    for (size_t i = 0; i < looks.size(); ++i) {
        if (engine::GameObject* only = looks[i].only.get()) only->SetActive(static_cast<int32_t>(i) == look);
    }
}

}  // namespace game
