/*
 * Answers lookups by id in a theme's own lists and lets a developer put the theme on screen
 * through the scene's controller.
 */
#include "game/ambiance/AmbianceDef.h"

#include "engine/core/Log.h"
#include "game/ambiance/AmbianceController.h"

namespace game {
namespace {

template <class Entry>
const Entry* FirstWithId(const std::vector<Entry>& entries, const std::string& id) {
    for (const Entry& entry : entries) {
        // The pointer refers into the theme's vector, so it is valid until that vector changes.
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

// Goes past the level cycle and any forced theme without changing either, so the next level start
// or fire change replaces the preview.
void Preview(AmbianceDef& ambiance, bool fire) {
    AmbianceController* controller = AmbianceController::Instance();
    if (!controller) {
        engine::Log::Warning("AmbianceDef " + ambiance.name + " cannot be tried: there is no AmbianceController",
                             &ambiance);
        return;
    }
    controller->TryAmbiance(&ambiance, fire);
}

}  // namespace

const SpecialColorDef* AmbianceDef::GetSpecialColor(const std::string& id) const {
    return FirstWithId(specialColors, id);
}

const SpecialPrefabDef* AmbianceDef::GetSpecialPrefab(const std::string& id) const {
    return FirstWithId(specialPrefabs, id);
}

void AmbianceDef::Try() { Preview(*this, false); }

void AmbianceDef::TryFire() { Preview(*this, true); }

}  // namespace game
