#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"

namespace game {

// How one theme paints one shared special material, named by `id`.
struct SpecialColorDef {
    GOBBLER_FIELDS(id, color, colorAdd, colorEmission, texture)
    std::string id;
    engine::Color color = engine::Color::white();
    engine::Color colorAdd = engine::Color::clear();
    engine::Color colorEmission = engine::Color::black();  // may go above 1 for a glow
    engine::Ref<engine::Texture> texture;  // none: the material's own texture comes back
};

}  // namespace game
