#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/creature/Eater.h"

namespace game {

// A colour variant names itself by its skin and its place in the skin's list of ranks, which is how the
// saved record speaks of colours too.
struct SkinColorVariant {
    engine::Ref<Eater> skin;
    int32_t index = -1;

    const Eater::Rank* rank() const {
        if (!skin || index < 0 || index >= static_cast<int32_t>(skin->ranks.size())) return nullptr;
        return &skin->ranks[static_cast<size_t>(index)];
    }
    explicit operator bool() const { return rank() != nullptr; }
};

inline bool SameDefinition(const SkinColorVariant& a, const SkinColorVariant& b) {
    return a.skin.get() == b.skin.get() && a.index == b.index;
}

}  // namespace game
