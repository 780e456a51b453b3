/*
 * Deactivates each listed object on Awake, skipping empty references in the list.
 */
#include "game/services/BrelkEnabler.h"

namespace game {

void BrelkEnabler::Awake() {
    for (const engine::Ref<engine::GameObject>& object : objetsToEnable) {
        if (object) object->SetActive(false);
    }
}

}  // namespace game
