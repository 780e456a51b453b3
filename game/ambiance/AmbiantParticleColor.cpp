/*
 * Copies one colour from the current base theme into the particle system's start colour. Start
 * subscribes and then applies once by hand, and later changes arrive through the controller's
 * event.
 */
#include "game/ambiance/AmbiantParticleColor.h"

#include "engine/core/Log.h"
#include "game/ambiance/AmbianceController.h"

namespace game {

void AmbiantParticleColor::Start() {
    part = GetComponent<engine::ParticleSystem>();
    if (AmbianceController* controller = AmbianceController::Instance()) {
        controller->OnAmbianceChange.AddListener(this, [this] { Apply(); });
    } else {
        engine::Log::Warning("AmbiantParticleColor found no AmbianceController: its colour stays as it is", this);
    }
    // Needed because the controller may have raised its first change before this component
    // subscribed.
    Apply();
}

void AmbiantParticleColor::Apply() {
    const AmbianceController* controller = AmbianceController::Instance();
    const AmbianceDef* ambiance = controller ? controller->CurrentAmbiance.get() : nullptr;
    // Either can be missing: the object may have no particle system, or no theme may have been
    // shown yet.
    if (!part || !ambiance) return;
    // Particles keep the base theme's colour through fire mode.
    if (const SpecialColorDef* special = ambiance->GetSpecialColor(id)) {
        part->main.startColor = special->color;
    } else if (!warned_) {
        // Every theme change would say it again; once tells the artist.
        engine::Log::Warning("AmbiantParticleColor found no special colour " + id + " in ambiance " + ambiance->name,
                             this);
        // The flag is not cleared when a later theme does have the colour, so one warning covers
        // the component's whole life.
        warned_ = true;
    }
}

}  // namespace game
