#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace toolkit {

// Puts its object halfway between two others when asked.
class PlaceBetween : public engine::Behaviour {
    GOBBLER_OBJECT(PlaceBetween, engine::Behaviour, obj1, obj2)
public:
    engine::Ref<engine::GameObject> obj1;
    engine::Ref<engine::GameObject> obj2;

    // Nothing unless both are set.
    void Place();
};

}  // namespace toolkit
