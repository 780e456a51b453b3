/*
 * Plays or stops an optional particle system, acting only when the requested state differs from
 * `on`.
 */
#include "game/creature/PerfectVisu.h"

namespace game {

void PerfectVisu::Start() {
    if (system) system->Stop();
}

void PerfectVisu::SetOn(bool value) {
    if (value == on) return;
    on = value;
    if (!system) return;
    if (on) {
        system->Play();
    } else {
        system->Stop();
    }
}

}  // namespace game
