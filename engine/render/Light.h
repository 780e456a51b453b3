#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// The sun: a directional light shining along its object's forward axis.
class Light : public Behaviour {
    GOBBLER_OBJECT(Light, Behaviour, color, intensity)
public:
    Color color = Color::white();
    float intensity = 1;

    // The way the light travels (unit length).
    Vector3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
