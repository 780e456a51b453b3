/*
 * Gives an eatable its slot, reusing a RailElem it already carries, before the one-argument
 * AddObject takes it in.
 */
#include "game/creature/Rail.h"

#include "engine/core/GameObject.h"
#include "game/creature/Eatable.h"
#include "game/creature/RailElem.h"

namespace game {

void Rail::AddObject(Eatable& eatable, int32_t index) {
    auto* elem = eatable.GetComponent<RailElem>();
    if (!elem) elem = eatable.gameObject().AddComponent<RailElem>();
    eatable.railElem.Reset(elem);
    elem->railIndex = index;
    AddObject(eatable);
}

}  // namespace game
