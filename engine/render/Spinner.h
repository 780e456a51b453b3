#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Turns its object steadily about a local axis: demo scenes use it to show off lighting.
class Spinner : public Behaviour {
    GOBBLER_OBJECT(Spinner, Behaviour, degreesPerSecond, axis)
public:
    float degreesPerSecond = 45;
    Vector3 axis = Vector3::up();

    void Update() override;
};

}  // namespace engine
