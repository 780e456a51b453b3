#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace game {

// One theme's variant of a decoration, named by `id`: the template a themed spawner shows.
struct SpecialPrefabDef {
    GOBBLER_FIELDS(id, prefab)
    std::string id;
    engine::Ref<engine::Transform> prefab;
};

}  // namespace game
