/*
 * Hands a level's zones back on release and finds the zone that follows a given one.
 */
#include "game/core/Level.h"

#include "engine/core/Log.h"
#include "game/core/ReleaseFromLevel.h"
#include "game/core/Zone.h"

namespace game {

void Level::OnRelease() {
    for (const auto& zone : zones) {
        if (zone) ReleaseFromLevel(zone->gameObject());
    }
}

Zone* Level::GetNextZone(const Zone* current) const {
    for (size_t i = 0; i < zones.size(); ++i) {
        // Without the null check, a null current would match an entry whose reference is empty.
        if (current && zones[i].get() == current) return i + 1 < zones.size() ? zones[i + 1].get() : nullptr;
    }
    engine::Log::Error("GetNextZone called with invalid current zone", this);
    return nullptr;
}

}  // namespace game
