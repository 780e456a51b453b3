/*
 * Keeps a decoration in step with the theme, choosing the template by prefabId and leaving the
 * cloning to the base spawner. Theme changes are ignored while the object is pooled, and OnReset
 * catches up with whatever theme is current by then.
 */
#include "game/ambiance/AmbiancePrefabSpawner.h"

#include "engine/core/Log.h"
#include "game/ambiance/AmbianceController.h"

namespace game {

void AmbiancePrefabSpawner::Awake() {
    AmbianceController* controller = AmbianceController::Instance();
    if (!controller) {
        engine::Log::Warning("AmbiancePrefabSpawner found no AmbianceController: it shows no decoration", this);
        return;
    }
    controller->OnAmbianceChange.AddListener(this, [this] {
        if (!inPool_) SpawnAmbiance();
    });
    // Covers a theme chosen before this object subscribed; if none is set yet, the call does
    // nothing and the event brings the first one.
    SpawnAmbiance();
}

void AmbiancePrefabSpawner::SpawnAmbiance() {
    const AmbianceController* controller = AmbianceController::Instance();
    const AmbianceDef* ambiance = controller ? controller->CurrentAmbianceToUse() : nullptr;
    if (!ambiance) return;
    const SpecialPrefabDef* special = ambiance->GetSpecialPrefab(prefabId);
    if (!special) {
        // Every theme change would say it again; once tells the artist.
        if (!warned_) {
            engine::Log::Warning("AmbiancePrefabSpawner found no special prefab " + prefabId + " in ambiance " +
                                     ambiance->name,
                                 this);
            warned_ = true;
        }
        return;
    }
    // The template alone is not enough to skip the work: with no instance standing, the same
    // template has to be spawned again.
    if (instance && special->prefab == prefab) return;
    prefab = special->prefab;
    // An entry without a template spawns nothing and leaves the earlier decoration in place.
    Spawn();
}

void AmbiancePrefabSpawner::OnReset() {
    inPool_ = false;
    SpawnAmbiance();
}

void AmbiancePrefabSpawner::OnRelease() {
    // Marked before cleaning up, so a theme change from here on cannot put a decoration on a
    // pooled object.
    inPool_ = true;
    Clean();
}

}  // namespace game
