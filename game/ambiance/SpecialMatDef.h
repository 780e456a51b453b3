#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"

namespace game {

// A material that themes recolour: the controller keeps a private copy of `materialRef` under `id`.
struct SpecialMatDef {
    GOBBLER_FIELDS(id, materialRef)
    std::string id;
    engine::Ref<engine::Material> materialRef;
};

}  // namespace game
