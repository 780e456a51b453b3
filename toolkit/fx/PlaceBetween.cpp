/*
 * Moves its object to the average of two positions, leaving its rotation as it is.
 */
#include "toolkit/fx/PlaceBetween.h"

#include "engine/core/Transform.h"

namespace toolkit {

void PlaceBetween::Place() {
    if (!obj1 || !obj2) return;
    transform().SetPosition((obj1->transform().position() + obj2->transform().position()) * 0.5f);
}

}  // namespace toolkit
