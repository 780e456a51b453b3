#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/meta/ISkinDefinition.h"

namespace game {

// A colour variant names itself by its skin and its place in the skin's list of ranks, which is how the
// saved record speaks of colours too.
struct SkinColorVariant {
    engine::Ref<ISkinDefinition> skin;
    int32_t index = -1;

    explicit operator bool() const { return skin && index >= 0 && index < skin->RankCount(); }
};

inline bool SameDefinition(const SkinColorVariant& a, const SkinColorVariant& b) {
    return a.skin.get() == b.skin.get() && a.index == b.index;
}

}  // namespace game
