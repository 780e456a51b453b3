#pragma once
#include <string_view>

#include "engine/animation/Animator.h"

// Whether the animator holds the trigger `name` set and not yet used.
inline bool TriggerPending(const engine::Animator& animator, std::string_view name) {
    for (const auto& p : animator.parameters()) {
        if (p.name == name) return p.boolValue;
    }
    return false;
}
