/*
 * Switches a zone's objects between looks as the zone goes from upcoming to current, or is found
 * empty. The two flags stop the polling in Update once either has happened.
 */
#include "game/ambiance/ZoneStateAmbiance.h"

namespace game {

void ZoneStateAmbiance::Awake() {
    parentZone = GetComponentInParent<Zone>(true);
    wasDone = false;
    wasCleared = false;
}

void ZoneStateAmbiance::Update() {
    if (wasDone || wasCleared || !parentZone) return;
    if (parentZone->CheckEmpty()) {
        Show(cleared);
        wasCleared = true;
    }
}

void ZoneStateAmbiance::SetLater() {
    Show(defaultState);
    wasDone = false;
}

void ZoneStateAmbiance::SetCurrent() {
    wasDone = true;
    Show(done);
}

void ZoneStateAmbiance::OnReset() {
    // Resets the flags without applying a look, so the last one stays until the next state call or
    // an empty zone.
    wasDone = false;
    wasCleared = false;
}

void ZoneStateAmbiance::Show(const engine::Ref<AmbianceSpecialBase>& look) {
    if (look) look->Apply();
}

}  // namespace game
