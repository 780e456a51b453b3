#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Gives an item one of several looks (an apple, a strawberry, a candy) by swapping the meshes of
// its renderers, so its themed materials, collider and size stay what the game set up, and by
// showing the one object that belongs to the look alone (a spinning saw). The look
// follows the item's colour variant (the index its rail gives it), or its slot on the rail when
// it has no variant: a ring of bad items mixes spiked balls, saws and bombs.
class EatableLook : public engine::Behaviour {
    GOBBLER_OBJECT(EatableLook, engine::Behaviour, renderers, looks)
public:
    struct Look {
        GOBBLER_FIELDS(meshes, only)
        std::vector<engine::Ref<engine::Mesh>> meshes;  // one per renderer, in the same order
        engine::Ref<engine::GameObject> only;           // shown with this look, hidden with the others
    };

    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<Look> looks;

    // The look the item should wear now.
    int32_t ChosenLook() const;
    void LateUpdate() override;

private:
    int32_t shown_ = -1;
};

}  // namespace game
